# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a question spoken in English words ("seven plus three, equals") back into its value.

Only what a screen reader hears is used: numbers in words, plus, minus, times, divided by, brackets, and
a final "equals". Gives None for words it does not know, so that a question it cannot read is reported
rather than guessed.
"""

from fractions import Fraction

UNITS = {
    "zero": 0, "one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8,
    "nine": 9, "ten": 10, "eleven": 11, "twelve": 12, "thirteen": 13, "fourteen": 14, "fifteen": 15,
    "sixteen": 16, "seventeen": 17, "eighteen": 18, "nineteen": 19,
}
TENS = {"twenty": 20, "thirty": 30, "forty": 40, "fifty": 50, "sixty": 60, "seventy": 70, "eighty": 80,
        "ninety": 90}
SCALES = {"hundred": 100, "thousand": 1000, "million": 1000000}
OPERATORS = {"plus": "+", "minus": "-", "times": "*", "multiplied": "*", "divided": "/", "over": "/"}
FILLERS = {"and", "by", "the", "is", "what", "question"}


def tokens(words):
    """The question as numbers, operators and brackets; None on an unknown word."""
    cleaned = words.lower().replace(",", " ").replace(".", " ").replace("?", " ").replace("-", " ")
    parts = cleaned.split()
    out = []
    number = None  # the number being read
    current = 0

    def flush():
        nonlocal number, current
        if number is not None:
            out.append(number + current)
        number, current = None, 0

    i = 0
    while i < len(parts):
        word = parts[i]
        if word in UNITS or word in TENS:
            current += UNITS.get(word, TENS.get(word, 0))
            number = number or 0
        elif word in SCALES and number is not None:
            if SCALES[word] == 100:
                current *= 100
            else:
                number += current * SCALES[word]
                current = 0
        elif word == "and" and number is not None:
            pass  # "one hundred and five"
        elif word in ("open", "close") and i + 1 < len(parts) and parts[i + 1] in ("bracket", "parenthesis"):
            flush()
            out.append("(" if word == "open" else ")")
            i += 1
        elif word == "negative":
            flush()
            out.append("neg")
        elif word in OPERATORS:
            flush()
            out.append(OPERATORS[word])
        elif word in ("equals", "equal"):
            flush()
            out.append("=")
        elif word in FILLERS:
            flush()
        else:
            return None
        i += 1
    flush()
    return out


class _Reader:
    def __init__(self, items):
        self.items = items
        self.at = 0

    def peek(self):
        return self.items[self.at] if self.at < len(self.items) else None

    def take(self):
        item = self.peek()
        self.at += 1
        return item

    def expression(self):
        value = self.term()
        while self.peek() in ("+", "-"):
            op = self.take()
            right = self.term()
            value = value + right if op == "+" else value - right
        return value

    def term(self):
        value = self.factor()
        while self.peek() in ("*", "/"):
            op = self.take()
            right = self.factor()
            value = value * right if op == "*" else value / right
        return value

    def factor(self):
        item = self.take()
        if item in ("-", "neg"):
            return -self.factor()
        if item == "(":
            value = self.expression()
            if self.take() != ")":
                raise ValueError("unclosed bracket")
            return value
        if isinstance(item, int):
            return Fraction(item)
        raise ValueError("unexpected %r" % (item,))


def value_of(words):
    """The value of the spoken question as a whole number, or None when the words cannot be read."""
    items = tokens(words)
    if not items:
        return None
    if items[-1] == "=":
        items = items[:-1]
    if "=" in items:
        return None
    try:
        reader = _Reader(items)
        value = reader.expression()
        if reader.peek() is not None or value.denominator != 1:
            return None
        return int(value)
    except (ValueError, ZeroDivisionError, IndexError):
        return None
