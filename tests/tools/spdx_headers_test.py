#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/spdx-headers on a small checkout of its own: where the licence line goes in each type of file,
that a second run changes nothing, and what --check reports.

  spdx_headers_test.py <path of tools/spdx-headers>
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None
LINE = "SPDX-License-Identifier: GPL-3.0-or-later"

# (path, text before, text after the script ran)
CASES = [
    ("src/engine/numbers.cpp", '#include "engine/numbers.h"\n', f'// {LINE}\n#include "engine/numbers.h"\n'),
    ("src/app/app_identity.cpp.in", "const char* id = \"@ID@\";\n", f"// {LINE}\nconst char* id = \"@ID@\";\n"),
    ("src/engine/CMakeLists.txt", "add_library(x)\n", f"# {LINE}\nadd_library(x)\n"),
    ("tests/check.cmake", "set(a 1)\n", f"# {LINE}\nset(a 1)\n"),
    ("scripts/run", "#!/usr/bin/env bash\nset -e\n", f"#!/usr/bin/env bash\n# {LINE}\nset -e\n"),
    ("tests/a11y/bus.py", '"""Docs."""\n', f'# {LINE}\n"""Docs."""\n'),
    ("tests/a11y/run.py", "#!/usr/bin/python3\nimport os", f"#!/usr/bin/python3\n# {LINE}\nimport os"),
    ("src/model/schema.sql", "CREATE TABLE t (a);\n", f"-- {LINE}\nCREATE TABLE t (a);\n"),
    ("tools/shots/README.md", "# Shots\n", f"<!-- {LINE} -->\n# Shots\n"),
    ("tools/list.xml", '<?xml version="1.0"?>\n<a/>\n', f'<?xml version="1.0"?>\n<!-- {LINE} -->\n<a/>\n'),
    ("tests/lsan.supp", "leak:libfoo\n", f"# {LINE}\nleak:libfoo\n"),
    # Already marked, or data: left as they are.
    ("bench/b.cpp", f"// {LINE}\nint main() {{}}\n", f"// {LINE}\nint main() {{}}\n"),
    ("fuzz/corpus/numbers/seed-00", "12+3\n", "12+3\n"),
    ("tests/model/expected_log.txt", "Complete:\n", "Complete:\n"),
    ("src/ui/picture.svg", "<svg/>\n", "<svg/>\n"),
    # Outside the folders the licence line is for.
    ("data/copyright", "Format: x\n", "Format: x\n"),
]


def run(root, *arguments):
    return subprocess.run([sys.executable, SCRIPT, *arguments, root], capture_output=True, text=True)


class SpdxHeaders(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def write(self, relative, text, mode=0o644):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as file:
            file.write(text)
        os.chmod(path, mode)
        return path

    def read(self, relative):
        with open(os.path.join(self.root, relative), encoding="utf-8", newline="") as file:
            return file.read()

    def test_each_type_gets_its_comment_once(self):
        for relative, before, _ in CASES:
            self.write(relative, before)
        self.assertEqual(run(self.root, "--check").returncode, 1)
        first = run(self.root)
        self.assertEqual(first.returncode, 0, first.stderr)
        for relative, before, after in CASES:
            with self.subTest(relative):
                self.assertEqual(self.read(relative), after)
                self.assertEqual(relative in first.stdout.split(), before != after)
        second = run(self.root)
        self.assertEqual((second.returncode, second.stdout), (0, ""))
        for relative, _, after in CASES:
            self.assertEqual(self.read(relative), after, relative)
        checked = run(self.root, "--check")
        self.assertEqual((checked.returncode, checked.stderr), (0, ""))

    def test_check_names_each_unmarked_file_and_changes_nothing(self):
        self.write("src/a.cpp", f"// {LINE}\n")
        self.write("src/b.h", "#pragma once\n")
        self.write("scripts/c", "#!/bin/sh\n")
        checked = run(self.root, "--check")
        self.assertEqual(checked.returncode, 1)
        self.assertNotIn("src/a.cpp", checked.stderr)
        self.assertIn("src/b.h:", checked.stderr)
        self.assertIn("scripts/c:", checked.stderr)
        self.assertEqual(self.read("src/b.h"), "#pragma once\n")

    def test_a_script_stays_executable(self):
        path = self.write("scripts/build", "#!/usr/bin/env bash\n", 0o755)
        self.assertEqual(run(self.root).returncode, 0)
        self.assertEqual(os.stat(path).st_mode & 0o777, 0o755)

    def test_unknown_type_and_other_licence_are_errors_left_untouched(self):
        self.write("src/notes.rst", "Notes\n")
        self.write("src/vendored.h", "// SPDX-License-Identifier: MIT\n")
        for arguments in ((), ("--check",)):
            with self.subTest(arguments):
                result = run(self.root, *arguments)
                self.assertEqual(result.returncode, 1)
                self.assertIn("src/notes.rst: a file of a type", result.stderr)
                self.assertIn('src/vendored.h: names "MIT"', result.stderr)
        self.assertEqual(self.read("src/notes.rst"), "Notes\n")
        self.assertEqual(self.read("src/vendored.h"), "// SPDX-License-Identifier: MIT\n")


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
