#!/usr/bin/env python3
"""Writes every SVG of mathdrill's artwork into this folder.

The drawings are kept as code so that the palette, the fonts and the button shapes live in one place and
every window shares them. Each SVG's viewBox is the logical size (in pixels at 100 %) of the control that
shows it, so Qt's SVG renderer draws it sharp at any device pixel ratio. Only what Qt's SVG Tiny renderer
draws is used: shapes, paths, linear and radial gradients, opacity and plain text.

Run it after changing a drawing:  python3 assets/make_art.py
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

FONT = "DejaVu Sans, Liberation Sans, sans-serif"

# The palette of the whole game.
P = {
    "cream": "#FFF6E5",
    "cream_deep": "#FBE8C6",
    "edge": "#D9C49B",
    "white": "#FFFFFF",
    "heading": "#1E4E8C",
    "text": "#34465A",
    "muted": "#6B7A8C",
    "line": "#D6E0EC",
    "box": "#F2F7FD",
    "box_edge": "#B8C9DD",
    "green": "#3BA55C",
    "green_pressed": "#2E8049",
    "coral": "#E4574F",
    "coral_pressed": "#B8433C",
    "sky": "#4A90D9",
    "sky_pressed": "#3872AE",
    "orange": "#F08A24",
    "purple": "#8E6CCF",
    "sun": "#F5B700",
    "sun_edge": "#C99400",
    "lit": "#36D16B",
    "unlit": "#2F4F3A",
    "gold": "#F7C531",
    "gold_edge": "#C9971C",
    "digit": "#1E5FB4",
    "sign": "#F08A24",
    "slate": "#E8F1FB",
    "slate_edge": "#C5D7EC",
    "paper": "#FFFEF8",
    "dark_box": "#3C4148",
}

# Face colours of the buttons: (top of the gradient, bottom, lip below the face).
BUTTON = {
    "green": ("#55BE75", P["green"], "#287A42"),
    "green_pressed": ("#3A925A", P["green_pressed"], "#1F5C34"),
    "coral": ("#EF766E", P["coral"], "#A93D37"),
    "coral_pressed": ("#C8504A", P["coral_pressed"], "#86302B"),
    "sky": ("#68A8E8", P["sky"], "#2F68A3"),
    "sky_pressed": ("#4584C4", P["sky_pressed"], "#254E7A"),
    "orange": ("#F7A550", P["orange"], "#B9651A"),
    "orange_pressed": ("#D77A1E", "#C46A14", "#8C4C10"),
    "purple": ("#A688DD", P["purple"], "#6A4FA3"),
    "purple_pressed": ("#7D5DBE", "#6E50AE", "#4E3880"),
}

FILES = {}


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def svg(name, w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    FILES[name] = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
        f"{d}{body}</svg>\n"
    )


def rect(x, y, w, h, fill="none", rx=0, **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **kw)}/>"


def circle(cx, cy, r, fill="none", **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>"


def ellipse(cx, cy, rx, ry, fill="none", **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>"


def line(x1, y1, x2, y2, stroke, width=1, **kw):
    return f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, **kw)}/>"


def path(d, fill="none", **kw):
    return f'<path d="{d}" {attrs(fill=fill, **kw)}/>'


def text(x, y, s, size, fill, bold=True, anchor="middle", family=FONT, **kw):
    weight = "bold" if bold else None
    return (
        f"<text {attrs(x=x, y=y, font_family=family, font_size=size, font_weight=weight, text_anchor=anchor, fill=fill, **kw)}>"
        f"{esc(s)}</text>"
    )


def vgrad(gid, top, bottom, mid=None):
    stops = f'<stop offset="0" stop-color="{top}"/>'
    if mid:
        stops += f'<stop offset="0.5" stop-color="{mid}"/>'
    stops += f'<stop offset="1" stop-color="{bottom}"/>'
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'


def rgrad(gid, inner, outer, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    return (
        f'<radialGradient id="{gid}" {attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy)}>'
        f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>'
    )


def shadow(x, y, w, h, rx, dx=0, dy=2, opacity=0.13):
    return rect(x + dx, y + dy, w, h, "#000000", rx, fill_opacity=opacity)


def baseline(top, height, size):
    """Baseline that centres capitals and digits of the given size in a band."""
    return top + height / 2 + 0.36 * size


def star_points(cx, cy, outer, inner, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def star(cx, cy, outer, fill, stroke=None, width=1, inner_ratio=0.45, **kw):
    return path(
        star_points(cx, cy, outer, outer * inner_ratio),
        fill,
        stroke=stroke,
        stroke_width=width if stroke else None,
        stroke_linejoin="round" if stroke else None,
        **kw,
    )


# ----------------------------------------------------------------------------------------------------
# Buttons


def button(name, w, h, colour, label=None, pressed=False, size=None, radius=None, icon=None):
    """A rounded button with a lip below its face; pressed: darker and one pixel lower."""
    top, bottom, lip = BUTTON[colour + ("_pressed" if pressed else "")]
    r = radius if radius is not None else min(h / 2 - 1, 8)
    face_h = h - 2
    y0 = 1 if pressed else 0
    defs = vgrad("face", top, bottom)
    body = rect(0, 2, w, face_h, lip, r)
    body += rect(0, y0, w, face_h, "url(#face)", r)
    # A soft gloss on the upper half of the face.
    body += rect(1.5, y0 + 1, w - 3, face_h * 0.45, "#FFFFFF", max(r - 1.5, 0), fill_opacity=0.10 if pressed else 0.22)
    if label:
        fs = size or round(face_h * 0.62)
        by = baseline(y0, face_h, fs)
        body += text(w / 2, by + 1, label, fs, "#000000", fill_opacity=0.22)
        body += text(w / 2, by, label, fs, "#FFFFFF")
    if icon:
        body += icon(w, face_h, y0)
    svg(name, w, h, body, defs)


def button_pair(stem, w, h, colour, label=None, size=None, radius=None, icon=None):
    button(f"{stem}.svg", w, h, colour, label, False, size, radius, icon)
    button(f"{stem}-pressed.svg", w, h, colour, label, True, size, radius, icon)


def plus_icon(arm, width):
    def draw(w, fh, y0):
        cx, cy = w / 2, y0 + fh / 2
        return path(
            f"M{fmt(cx - arm)},{fmt(cy)} H{fmt(cx + arm)} M{fmt(cx)},{fmt(cy - arm)} V{fmt(cy + arm)}",
            stroke="#FFFFFF",
            stroke_width=width,
            stroke_linecap="round",
        )

    return draw


def minus_icon(arm, width):
    def draw(w, fh, y0):
        cx, cy = w / 2, y0 + fh / 2
        return line(cx - arm, cy, cx + arm, cy, "#FFFFFF", width, stroke_linecap="round")

    return draw


def round_button(name, d, colour, pressed, icon):
    """A round button (the close button) with a lip below."""
    top, bottom, lip = BUTTON[colour + ("_pressed" if pressed else "")]
    r = d / 2 - 1
    y0 = 1 if pressed else 0
    c = d / 2
    defs = vgrad("face", top, bottom)
    body = circle(c, c + 1, r, lip)
    body += circle(c, c - 1 + y0, r, "url(#face)", stroke="#FFFFFF", stroke_width=1.2, stroke_opacity=0.5)
    body += ellipse(c, c - 5.5 + y0, r * 0.62, r * 0.34, "#FFFFFF", fill_opacity=0.12 if pressed else 0.25)
    body += icon(c, c - 1 + y0)
    svg(name, d, d, body, defs)


def close_icon(cx, cy):
    a = 4.6
    return path(
        f"M{fmt(cx - a)},{fmt(cy - a)} L{fmt(cx + a)},{fmt(cy + a)} M{fmt(cx + a)},{fmt(cy - a)} L{fmt(cx - a)},{fmt(cy + a)}",
        stroke="#FFFFFF",
        stroke_width=3,
        stroke_linecap="round",
    )


def disk_icon(w, fh, y0):
    # A floppy disk: body with a clipped corner, a shutter at the top and a label below.
    x, y, s = w / 2 - 7.5, y0 + fh / 2 - 7.5, 15
    body = path(
        f"M{fmt(x + 1.5)},{fmt(y)} H{fmt(x + s - 3)} L{fmt(x + s)},{fmt(y + 3)} V{fmt(y + s - 1.5)} "
        f"Q{fmt(x + s)},{fmt(y + s)} {fmt(x + s - 1.5)},{fmt(y + s)} H{fmt(x + 1.5)} "
        f"Q{fmt(x)},{fmt(y + s)} {fmt(x)},{fmt(y + s - 1.5)} V{fmt(y + 1.5)} Q{fmt(x)},{fmt(y)} {fmt(x + 1.5)},{fmt(y)} Z",
        "#FFFFFF",
    )
    body += rect(x + 3.5, y, 7, 4.5, P["sky_pressed"], 0.8)
    body += rect(x + 8, y + 0.8, 1.6, 2.8, "#FFFFFF")
    body += rect(x + 3, y + 8, 9, 5.5, P["sky_pressed"], 1)
    body += line(x + 4.5, y + 10, x + 10.5, y + 10, "#FFFFFF", 0.8, stroke_opacity=0.8)
    body += line(x + 4.5, y + 12, x + 9, y + 12, "#FFFFFF", 0.8, stroke_opacity=0.8)
    return body


def square_button(name, d, colour, pressed, icon):
    button(name, d, d, colour, None, pressed, radius=7, icon=icon)


def make_buttons():
    button_pair("button-start", 178, 20, "green", "Start", size=13)
    button_pair("button-stop", 178, 20, "coral", "Stop", size=13)
    button_pair("button-menu", 178, 20, "sky", "Menu", size=13)
    button_pair("button-ok", 60, 33, "green", "OK", size=17, radius=9)
    button_pair("button-go", 28, 19, "sky", "Go", size=10.5, radius=6)
    button_pair("button-step-plus", 28, 18, "sky", radius=6, icon=plus_icon(4, 2.4))
    button_pair("button-step-minus", 28, 18, "sky", radius=6, icon=minus_icon(4.5, 2.4))
    button_pair("button-ok-small", 40, 20, "green", "OK", size=12, radius=6)
    button_pair("button-all", 31, 19, "sky", "All", size=10.5, radius=6)
    button_pair("button-save", 74, 28, "sky", "Save", size=14, radius=8)
    button_pair("button-clear", 74, 28, "sky", "Clear", size=14, radius=8)
    button_pair("button-practise-mistakes", 176, 26, "orange", "Practise my mistakes", size=12, radius=8)
    button("button-support.svg", 142, 20, "sky", "Support", size=12)
    round_button("button-close.svg", 27, "coral", False, close_icon)
    round_button("button-close-pressed.svg", 27, "coral", True, close_icon)
    square_button("button-save-disk.svg", 27, "sky", False, disk_icon)
    square_button("button-save-disk-pressed.svg", 27, "sky", True, disk_icon)


# ----------------------------------------------------------------------------------------------------
# Radios, record buttons, lights, stars, cursor


def make_small_pictures():
    svg(
        "radio-unselected.svg",
        17,
        17,
        circle(8.5, 9.2, 7, "#000000", fill_opacity=0.10)
        + circle(8.5, 8.5, 7, "url(#g)", stroke="#8E9AA8", stroke_width=1.4),
        vgrad("g", "#E9EDF2", "#FFFFFF"),
    )
    svg(
        "radio-selected.svg",
        17,
        17,
        circle(8.5, 9.2, 7.4, "#000000", fill_opacity=0.12)
        + circle(8.5, 8.5, 7.4, "url(#g)", stroke=P["sun_edge"], stroke_width=1.3)
        + circle(8.5, 8.5, 3.3, P["heading"])
        + circle(7.4, 7.3, 1, "#FFFFFF", fill_opacity=0.7),
        rgrad("g", "#FFE27A", P["sun"], cx=0.4, cy=0.35, r=0.65),
    )
    # Record buttons: an open eye while the record window is shown, a closed one while it is hidden.
    eye = "M2.8,8.5 Q8.5,2.2 14.2,8.5 Q8.5,14.8 2.8,8.5 Z"
    svg(
        "record-shown.svg",
        17,
        17,
        rect(0.6, 1.2, 15.8, 15.8, "#000000", 4, fill_opacity=0.12)
        + rect(0.6, 0.6, 15.8, 15.4, "url(#g)", 4, stroke=P["sun_edge"], stroke_width=1)
        + path(eye, "#FFFFFF", stroke=P["heading"], stroke_width=1.2, stroke_linejoin="round")
        + circle(8.5, 8.5, 2.5, P["heading"])
        + circle(7.7, 7.7, 0.8, "#FFFFFF"),
        vgrad("g", "#FFD84D", P["sun"]),
    )
    svg(
        "record-hidden.svg",
        17,
        17,
        rect(0.6, 1.2, 15.8, 15.8, "#000000", 4, fill_opacity=0.10)
        + rect(0.6, 0.6, 15.8, 15.4, "url(#g)", 4, stroke="#9AA5B1", stroke_width=1)
        + path("M3,7.5 Q8.5,12.5 14,7.5", stroke="#5E6B7A", stroke_width=1.5, stroke_linecap="round")
        + path(
            "M5.2,9.6 L4.2,11.4 M8.5,10.8 V12.8 M11.8,9.6 L12.8,11.4",
            stroke="#5E6B7A",
            stroke_width=1.2,
            stroke_linecap="round",
        ),
        vgrad("g", "#F4F6F9", "#DDE2E8"),
    )
    # Status lights: the same lamp, lit with a glow or dark.
    bezel = circle(8.5, 8.5, 7.8, "#CDD4DC", stroke="#8E9AA8", stroke_width=0.9)
    svg(
        "light-lit.svg",
        17,
        17,
        bezel
        + circle(8.5, 8.5, 8.2, P["lit"], fill_opacity=0.35)
        + circle(8.5, 8.5, 5.8, "url(#g)", stroke="#1F9A4A", stroke_width=0.8)
        + ellipse(7, 6.4, 2.6, 1.6, "#FFFFFF", fill_opacity=0.75),
        rgrad("g", "#C8FFD9", P["lit"], cx=0.45, cy=0.4, r=0.6),
    )
    svg(
        "light-dark.svg",
        17,
        17,
        bezel
        + circle(8.5, 8.5, 5.8, "url(#g)", stroke="#1B2E22", stroke_width=0.8)
        + ellipse(7, 6.4, 2.2, 1.3, "#FFFFFF", fill_opacity=0.18),
        rgrad("g", "#4A6B55", P["unlit"], cx=0.45, cy=0.4, r=0.6),
    )
    svg(
        "star.svg",
        11,
        12,
        star(5.5, 6.6, 5.3, P["gold"], P["gold_edge"], 0.9, inner_ratio=0.48)
        + ellipse(4.6, 5.2, 1.3, 0.9, "#FFFFFF", fill_opacity=0.55),
    )
    # Pointing hand: fingertip at (5, 0), white with a black outline, transparent around it.
    hand = (
        "M2.5,3 A2.5,2.5 0 0 1 7.5,3 V11.5 "
        "C7.5,9.5 11.5,9.5 11.5,11.5 V12.5 "
        "C11.5,10.5 15.5,10.5 15.5,12.5 V13.5 "
        "C15.5,11.5 19.5,11.5 19.5,13.5 V20.5 "
        "C19.5,23 18.5,24.5 17.5,25.5 V27.5 H6.5 V25.5 "
        "C5.5,24.5 3.5,22.5 1.5,19.5 "
        "C0.5,18 1.5,16 2.5,17 Z"
    )
    svg(
        "hand-cursor.svg",
        32,
        32,
        path(hand, "#FFFFFF", stroke="#000000", stroke_width=1, stroke_linejoin="round")
        + path(
            "M7.5,11.5 V14.5 M11.5,12.5 V15 M15.5,13.5 V15.5",
            stroke="#000000",
            stroke_width=0.9,
            stroke_linecap="round",
        )
        + rect(6.5, 27.5, 11, 3.5, "#FFFFFF", 0.6, stroke="#000000", stroke_width=1),
    )


# ----------------------------------------------------------------------------------------------------
# Glyph tiles


def sign_shape(ch, c, arm, width):
    s = P["sign"]
    cap = {"stroke_linecap": "round"}
    if ch == "+":
        return path(f"M{fmt(c - arm)},{fmt(c)} H{fmt(c + arm)} M{fmt(c)},{fmt(c - arm)} V{fmt(c + arm)}", stroke=s, stroke_width=width, **cap)
    if ch == "-":
        return line(c - arm, c, c + arm, c, s, width, **cap)
    if ch == "x":
        a = arm * 0.78
        return path(f"M{fmt(c - a)},{fmt(c - a)} L{fmt(c + a)},{fmt(c + a)} M{fmt(c + a)},{fmt(c - a)} L{fmt(c - a)},{fmt(c + a)}", stroke=s, stroke_width=width, **cap)
    if ch == "/":
        dot = width * 0.68
        return line(c - arm, c, c + arm, c, s, width, **cap) + circle(c, c - arm * 0.78, dot, s) + circle(c, c + arm * 0.78, dot, s)
    if ch == ".":
        # The middle dot German schools write for times.
        return circle(c, c, width * 0.95, s)
    if ch == ":":
        # The colon German and Spanish schools write for division.
        dot = width * 0.8
        return circle(c, c - arm * 0.55, dot, s) + circle(c, c + arm * 0.55, dot, s)
    if ch == "=":
        g = arm * 0.48
        return path(f"M{fmt(c - arm)},{fmt(c - g)} H{fmt(c + arm)} M{fmt(c - arm)},{fmt(c + g)} H{fmt(c + arm)}", stroke=s, stroke_width=width, **cap)
    if ch == "(":
        return path(f"M{fmt(c + arm * 0.45)},{fmt(c - arm * 1.25)} Q{fmt(c - arm * 0.95)},{fmt(c)} {fmt(c + arm * 0.45)},{fmt(c + arm * 1.25)}", stroke=s, stroke_width=width, **cap)
    if ch == ")":
        return path(f"M{fmt(c - arm * 0.45)},{fmt(c - arm * 1.25)} Q{fmt(c + arm * 0.95)},{fmt(c)} {fmt(c - arm * 0.45)},{fmt(c + arm * 1.25)}", stroke=s, stroke_width=width, **cap)
    raise ValueError(ch)


def tile(name, d, content, rx, edge):
    inset = 1 if d < 30 else 1.5
    body = rect(inset, inset + 0.8, d - 2 * inset, d - 2 * inset, "#000000", rx, fill_opacity=0.12)
    body += rect(inset, inset, d - 2 * inset, d - 2 * inset - 0.4, "url(#t)", rx, stroke=edge, stroke_width=0.9 if d < 30 else 1.2)
    body += content
    svg(name, d, d, body, vgrad("t", "#FFFFFF", "#EEF3FA"))


def make_glyphs():
    names = {"+": "plus", "-": "minus", "x": "times", "/": "divide", ".": "dot", ":": "colon", "(": "open", ")": "close", "=": "equals"}
    for prefix, d, fs, arm, width, rx in (("small", 22, 17, 5.2, 2.5, 4), ("large", 40, 32, 9.5, 4.4, 7)):
        c = d / 2
        for digit in range(10):
            tile(
                f"glyph-{prefix}-{digit}.svg",
                d,
                text(c, baseline(0, d, fs) - 0.3, str(digit), fs, P["digit"]),
                rx,
                "#C3D3E6",
            )
        for ch, stem in names.items():
            if prefix == "large" and ch in "()":
                continue
            tile(f"glyph-{prefix}-{stem}.svg", d, sign_shape(ch, c, arm, width), rx, "#C3D3E6")
        tile(f"glyph-{prefix}-blank.svg", d, "", rx, "#C3D3E6")


# ----------------------------------------------------------------------------------------------------
# Font buttons: a key cap with a sample of the font and its name.


def font_button(name, sample_family, caption, pressed):
    w, h = 48, 28
    y0 = 1 if pressed else 0
    defs = vgrad("k", "#DDEBFA" if pressed else "#FFFFFF", "#C9DDF3" if pressed else "#E7F0FA")
    body = rect(0.5, 2.5, w - 1, h - 3, "#8FB3DA", 6)
    body += rect(0.5, 0.5 + y0, w - 1, h - 3, "url(#k)", 6, stroke=P["sky"], stroke_width=1)
    body += text(w / 2, 15 + y0, "Aa", 14, P["heading"], bold=False, family=sample_family)
    body += text(w / 2, 23.5 + y0, caption, 7.5, P["muted"], bold=True)
    svg(name, w, h, body, defs)


def make_font_buttons():
    for stem, family, caption in (
        ("font-sans", "DejaVu Sans Condensed", "Sans"),
        ("font-arial", "Liberation Sans", "Arial"),
        ("font-verdana", "DejaVu Sans", "Verdana"),
    ):
        font_button(f"{stem}.svg", family, caption, False)
        font_button(f"{stem}-pressed.svg", family, caption, True)


# ----------------------------------------------------------------------------------------------------
# Faces


def make_faces():
    defs = rgrad("f", "#FFF0A6", "#F7C531", cx=0.42, cy=0.38, r=0.62)
    head = circle(24, 25.2, 21.5, "#000000", fill_opacity=0.12) + circle(24, 24, 21.5, "url(#f)", stroke="#D9A21A", stroke_width=1.5)
    cheeks = ellipse(12.5, 29, 3.6, 2.4, "#FF8A80", fill_opacity=0.45) + ellipse(35.5, 29, 3.6, 2.4, "#FF8A80", fill_opacity=0.45)
    ink = "#5A3A12"
    # Waiting: calm, curious, looking up at the question.
    waiting = (
        head
        + cheeks
        + ellipse(17, 20, 2.6, 3.4, ink)
        + ellipse(31, 20, 2.6, 3.4, ink)
        + circle(17.8, 18.6, 1, "#FFFFFF")
        + circle(31.8, 18.6, 1, "#FFFFFF")
        + path("M13.5,13.2 Q17,11 20.5,12.6 M27.5,12.6 Q31,11 34.5,13.2", stroke=ink, stroke_width=1.6, stroke_linecap="round")
        + path("M17.5,31 Q24,35.5 30.5,31", stroke=ink, stroke_width=2.2, stroke_linecap="round")
    )
    svg("face-waiting.svg", 48, 48, waiting, defs)
    # Right: beaming, eyes closed with joy, a sparkle.
    right = (
        head
        + cheeks
        + path("M13.5,20.5 Q17,15.8 20.5,20.5 M27.5,20.5 Q31,15.8 34.5,20.5", stroke=ink, stroke_width=2.2, stroke_linecap="round")
        + path("M13.5,27.5 Q24,29.5 34.5,27.5 Q33,38.5 24,38.8 Q15,38.5 13.5,27.5 Z", ink)
        + path("M18,34.5 Q24,31.5 30,34.5 Q27.5,38 24,38 Q20.5,38 18,34.5 Z", "#F26D6D")
        + path("M15.5,28.3 Q24,29.6 32.5,28.3 L32,30 Q24,31 16,30 Z", "#FFFFFF")
        + star(41.5, 7, 5.5, "#FFFFFF", "#F5B700", 1.1, inner_ratio=0.42)
    )
    svg("face-right.svg", 48, 48, right, defs)
    # Wrong: a little sorry but kind, with soft worried brows.
    wrong = (
        head
        + ellipse(12.5, 29, 3.6, 2.4, "#FF8A80", fill_opacity=0.3)
        + ellipse(35.5, 29, 3.6, 2.4, "#FF8A80", fill_opacity=0.3)
        + ellipse(17, 21, 2.5, 3.1, ink)
        + ellipse(31, 21, 2.5, 3.1, ink)
        + circle(17.7, 19.8, 0.9, "#FFFFFF")
        + circle(31.7, 19.8, 0.9, "#FFFFFF")
        + path("M13.5,15.2 Q17.5,14.6 20.5,12.4 M27.5,12.4 Q30.5,14.6 34.5,15.2", stroke=ink, stroke_width=1.6, stroke_linecap="round")
        + path("M18.5,34 Q24,30.6 29.5,34", stroke=ink, stroke_width=2.2, stroke_linecap="round")
    )
    svg("face-wrong.svg", 48, 48, wrong, defs)


# ----------------------------------------------------------------------------------------------------
# Start menu options and help topics


def option_icon(kind, cx, cy):
    white = "#FFFFFF"
    if kind == "foundation":
        return path(f"M{cx - 6},{cy} H{cx + 6} M{cx},{cy - 6} V{cy + 6}", stroke=white, stroke_width=3.2, stroke_linecap="round")
    if kind == "exam":
        return (
            rect(cx - 5.5, cy - 7, 11, 14, white, 1.5)
            + path(f"M{cx - 3},{cy - 3} H{cx + 3} M{cx - 3},{cy} H{cx + 3} M{cx - 3},{cy + 3} H{cx + 1}", stroke=P["sky"], stroke_width=1.3, stroke_linecap="round")
        )
    if kind == "difficulty":
        return path(
            f"M{cx - 7},{cy + 6} V{cy + 2} H{cx - 2.5} V{cy - 2} H{cx + 2} V{cy - 6} H{cx + 7} V{cy + 6} Z",
            white,
            stroke=white,
            stroke_width=1,
            stroke_linejoin="round",
        )
    if kind == "help":
        return text(cx, cy + 6, "?", 17, white)
    raise ValueError(kind)


def start_option(name, label, kind, colour, lit):
    w, h = 444, 35
    fill = "url(#lit)" if lit else "url(#card)"
    edge = P["sun"] if lit else "#E3D3B0"
    defs = vgrad("card", "#FFFFFF", "#FFF9EE") + vgrad("lit", "#FFF3C2", "#FFD866") + vgrad("badge", BUTTON[colour][0], BUTTON[colour][1])
    body = rect(1, 3, w - 2, h - 4, "#000000", 15.5, fill_opacity=0.13)
    body += rect(1, 1, w - 2, h - 4, fill, 15.5, stroke=edge, stroke_width=1.6)
    body += circle(18.5, 16.5, 13, "url(#badge)", stroke="#FFFFFF", stroke_width=1.5)
    body += option_icon(kind, 18.5, 16.5)
    body += text(42, baseline(1, h - 4, 16.5), label, 16.5, P["heading"], anchor="start")
    if lit:
        # An arrow on the right invites the click.
        body += circle(w - 20, 16.5, 10, "url(#badge)")
        body += path(f"M{w - 22.5},{11.5} L{w - 17},{16.5} L{w - 22.5},{21.5}", stroke="#FFFFFF", stroke_width=2.4, stroke_linecap="round", stroke_linejoin="round")
    svg(name, w, h, body, defs)


def exit_option(name, lit):
    w, h = 73, 40
    top, bottom, lip = BUTTON["coral"]
    if lit:
        top, bottom = "#F7918A", "#EC655D"
    defs = vgrad("face", top, bottom)
    body = rect(1, 3, w - 2, h - 4, lip, 11)
    body += rect(1, 1, w - 2, h - 4, "url(#face)", 11, stroke=P["sun"] if lit else "#FFFFFF", stroke_width=2 if lit else 1, stroke_opacity=1 if lit else 0.5)
    body += rect(3, 2.5, w - 6, 14, "#FFFFFF", 8, fill_opacity=0.22)
    # A door with an arrow leaving it.
    body += rect(10, 10.5, 12, 16, "none", 1.5, stroke="#FFFFFF", stroke_width=1.8)
    body += path("M16,18.5 H26 M23,15.5 L26.5,18.5 L23,21.5", stroke="#FFFFFF", stroke_width=1.8, stroke_linecap="round", stroke_linejoin="round")
    body += text(47.5, baseline(1, h - 4, 15) + 1, "Exit", 15, "#000000", fill_opacity=0.2)
    body += text(47.5, baseline(1, h - 4, 15), "Exit", 15, "#FFFFFF")
    svg(name, w, h, body, defs)


def make_start_options():
    for stem, label, kind, colour in (
        ("option-foundation", "Foundation Practising", "foundation", "green"),
        ("option-exam", "Examination Hall", "exam", "sky"),
        ("option-difficulty", "Difficulty Practising", "difficulty", "orange"),
        ("option-help", "Help", "help", "purple"),
    ):
        start_option(f"{stem}.svg", label, kind, colour, False)
        start_option(f"{stem}-lit.svg", label, kind, colour, True)
    exit_option("option-exit.svg", False)
    exit_option("option-exit-lit.svg", True)


def topic_icon(kind, cx, cy):
    white = "#FFFFFF"
    if kind == "start":
        return circle(cx, cy, 11, "none", stroke=white, stroke_width=2.4) + path(f"M{cx - 3.5},{cy - 6} L{cx + 6},{cy} L{cx - 3.5},{cy + 6} Z", white, stroke=white, stroke_width=1.5, stroke_linejoin="round")
    if kind == "foundation":
        return text(cx, cy + 6.5, "1+2", 18, white)
    if kind == "exam":
        return (
            rect(cx - 8, cy - 11, 16, 21, white, 2)
            + path(f"M{cx - 4.5},{cy - 5} H{cx + 4.5} M{cx - 4.5},{cy - 1} H{cx + 4.5} M{cx - 4.5},{cy + 3} H{cx + 1.5}", stroke=P["sky"], stroke_width=1.6, stroke_linecap="round")
            + path(f"M{cx + 4},{cy + 7} L{cx + 7},{cy + 10} L{cx + 13},{cy + 2}", stroke=P["green"], stroke_width=3, stroke_linecap="round", stroke_linejoin="round")
        )
    if kind == "difficulty":
        return text(cx, cy + 5.5, "2 4 ? 8", 16, white)
    raise ValueError(kind)


def help_topic(name, lines, kind, colour, pressed):
    w, h = 164, 100
    y0 = 1 if pressed else 0
    band_top, band_bottom, lip = BUTTON[colour + ("_pressed" if pressed else "")]
    defs = vgrad("band", band_top, band_bottom) + vgrad("card", "#F3EEE3" if pressed else "#FFFFFF", "#E9E2D3" if pressed else "#FFF9EE")
    body = rect(1, 3, w - 2, h - 4, "#000000", 12, fill_opacity=0.15)
    body += rect(1, 1 + y0, w - 2, h - 4, "url(#card)", 12, stroke=lip, stroke_width=1.5)
    # Coloured band with rounded top corners only.
    body += path(f"M2,{40 + y0} V{13 + y0} Q2,{2 + y0} 13,{2 + y0} H{w - 13} Q{w - 2},{2 + y0} {w - 2},{13 + y0} V{40 + y0} Z", "url(#band)")
    body += topic_icon(kind, w / 2, 21 + y0)
    if len(lines) == 1:
        body += text(w / 2, 71 + y0, lines[0], 14, P["heading"])
    else:
        body += text(w / 2, 62 + y0, lines[0], 13, P["heading"])
        body += text(w / 2, 80 + y0, lines[1], 13, P["heading"])
    svg(name, w, h, body, defs)


def make_help_topics():
    for stem, lines, kind, colour in (
        ("help-topic-start", ["How to start?"], "start", "purple"),
        ("help-topic-foundation", ["The Foundation", "Practising"], "foundation", "green"),
        ("help-topic-exam", ["Examination Hall", "Of Mathematics"], "exam", "sky"),
        ("help-topic-difficulty", ["The Difficulty", "Practising"], "difficulty", "orange"),
    ):
        help_topic(f"{stem}.svg", lines, kind, colour, False)
        help_topic(f"{stem}-pressed.svg", lines, kind, colour, True)


# ----------------------------------------------------------------------------------------------------
# Window skins


def window_background(w, h, gid="bg"):
    """Cream background with a soft warm gradient and a thin frame."""
    defs = vgrad(gid, P["cream"], P["cream_deep"])
    body = rect(0, 0, w, h, f"url(#{gid})")
    body += rect(0.5, 0.5, w - 1, h - 1, "none", stroke=P["edge"], stroke_width=1)
    body += rect(2.5, 2.5, w - 5, h - 5, "none", 4, stroke="#FFFFFF", stroke_width=1, stroke_opacity=0.8)
    return defs, body


def card(x, y, w, h, rx=8, fill="#FFFFFF", edge=None, opacity=1.0):
    body = shadow(x, y, w, h, rx, dy=2, opacity=0.10)
    body += rect(x, y, w, h, fill, rx, stroke=edge or P["line"], stroke_width=1, fill_opacity=opacity if opacity < 1 else None)
    return body


def light_box(x, y, w, h, edge=None, fill=None):
    return rect(x - 0.5, y - 0.5, w + 1, h + 1, fill or P["box"], 4, stroke=edge or P["box_edge"], stroke_width=1)


def heading(x, y, s, size=13, anchor="start"):
    return text(x, y, s, size, P["heading"], anchor=anchor)


def caption(x, y, s, size=11, anchor="start", fill=None):
    return text(x, y, s, size, fill or P["text"], anchor=anchor)


def radio_caption(rx, ry, s, size=11, gap=3):
    """Caption to the right of a 17 x 17 radio at (rx, ry), `gap` after the radio's box."""
    return caption(rx + 17 + gap, ry + 8.5 + 0.36 * size, s, size)


def wordmark(x, y, size, anchor="start"):
    parts = [("ma", P["green"]), ("th", P["sky"]), ("dr", P["orange"]), ("ill", P["coral"])]
    spans = "".join(f'<tspan fill="{c}">{t}</tspan>' for t, c in parts)
    shade = text(x + size * 0.03, y + size * 0.05, "mathdrill", size, "#000000", anchor=anchor, fill_opacity=0.12)
    return shade + f"<text {attrs(x=x, y=y, font_family=FONT, font_size=size, font_weight='bold', text_anchor=anchor)}>{spans}</text>"


def tile_row(x, y, d, chars, gap=4):
    """Little glyph tiles for illustrations (digits blue, signs orange)."""
    body = ""
    for i, ch in enumerate(chars):
        tx = x + i * (d + gap)
        body += rect(tx, y + 1.5, d, d, "#000000", d * 0.2, fill_opacity=0.12)
        body += rect(tx, y, d, d, "#FFFFFF", d * 0.2, stroke="#C3D3E6", stroke_width=1)
        colour = P["digit"] if ch.isdigit() else (P["coral"] if ch == "?" else P["sign"])
        body += text(tx + d / 2, baseline(y, d, d * 0.7), ch, d * 0.7, colour)
    return body


def pencil(x, y, length, angle, width=14):
    """A yellow pencil from (x, y) towards its tip, drawn as a rotated group."""
    l, w2 = length, width / 2
    body = (
        rect(0, -w2 + 2, l, width, "#000000", 3, fill_opacity=0.12)
        + rect(0, -w2, l * 0.12, width, "#F29CB0", 3)
        + rect(l * 0.1, -w2, l * 0.08, width, "#C0C7D0")
        + rect(l * 0.18, -w2, l * 0.62, width, P["sun"])
        + rect(l * 0.18, -w2 + width * 0.36, l * 0.62, width * 0.28, "#FFD84D")
        + path(f"M{fmt(l * 0.8)},{-w2} L{fmt(l)},0 L{fmt(l * 0.8)},{w2} Z", "#F6D9A8")
        + path(f"M{fmt(l * 0.93)},{fmt(-w2 * 0.35)} L{fmt(l)},0 L{fmt(l * 0.93)},{fmt(w2 * 0.35)} Z", "#3A3A3A")
    )
    return f'<g transform="translate({fmt(x)},{fmt(y)}) rotate({fmt(angle)})">{body}</g>'


def make_start_skin():
    w, h = 760, 480
    defs, body = window_background(w, h)
    defs += '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.7"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
    # Soft coloured blobs for warmth.
    for cx, cy, r, c, o in (
        (60, 50, 120, P["sky"], 0.10),
        (720, 40, 110, P["green"], 0.10),
        (40, 470, 130, P["orange"], 0.10),
        (740, 470, 110, P["purple"], 0.09),
    ):
        body += circle(cx, cy, r, c, fill_opacity=o)
    body += ellipse(380, 110, 300, 120, "url(#glow)")
    body += wordmark(380, 112, 76, anchor="middle")
    body += text(380, 152, "Have fun with numbers!", 18, P["heading"], bold=False)
    # A board behind the five options.
    body += card(150, 182, 490, 230, rx=18, fill="#FFFFFF", edge="#EAD9B6", opacity=0.75)
    # Left: tiles and a pencil.
    body += tile_row(30, 200, 34, "1") + tile_row(82, 236, 34, "2") + tile_row(40, 275, 34, "3")
    body += tile_row(92, 312, 30, "+") + tile_row(30, 342, 30, "=")
    body += pencil(26, 452, 120, -28)
    # Right: a smiling star and more tiles.
    body += star(702, 235, 44, P["gold"], P["gold_edge"], 2.2, inner_ratio=0.5)
    body += ellipse(690, 228, 3, 4, "#5A3A12") + ellipse(714, 228, 3, 4, "#5A3A12")
    body += path("M691,243 Q702,252 713,243", stroke="#5A3A12", stroke_width=2.6, stroke_linecap="round")
    body += ellipse(684, 240, 4, 2.6, "#FF8A80", fill_opacity=0.5) + ellipse(720, 240, 4, 2.6, "#FF8A80", fill_opacity=0.5)
    body += tile_row(664, 300, 30, "×") + tile_row(706, 330, 30, "7") + tile_row(662, 360, 30, "5")
    # Small stars sprinkled around the title.
    for cx, cy, r in ((150, 60, 9), (612, 74, 11), (96, 128, 6), (650, 140, 7), (560, 30, 6)):
        body += star(cx, cy, r, P["gold"], P["gold_edge"], 1)
    svg("skin-start.svg", w, h, body, defs)


def title_card(x, y, w, h, label, colour, size=16, icon=None):
    top, bottom, lip = BUTTON[colour]
    body = rect(x, y + 2, w, h, lip, 10)
    body += rect(x, y, w, h, "url(#title)", 10)
    body += rect(x + 2, y + 1.5, w - 4, h * 0.42, "#FFFFFF", 8, fill_opacity=0.2)
    tx = x + 12
    if icon:
        body += icon
        tx = x + 40
    body += text(tx, baseline(y, h, size) + 1, label, size, "#000000", anchor="start", fill_opacity=0.2)
    body += text(tx, baseline(y, h, size), label, size, "#FFFFFF", anchor="start")
    return vgrad("title", top, bottom), body


def plus_badge(cx, cy):
    d = 26
    return (
        rect(cx - d / 2, cy - d / 2 + 1.2, d, d, "#000000", 6, fill_opacity=0.15)
        + rect(cx - d / 2, cy - d / 2, d, d, "#FFFFFF", 6)
        + path(f"M{cx - 6},{cy} H{cx + 6} M{cx},{cy - 6} V{cy + 6}", stroke=P["sign"], stroke_width=3.4, stroke_linecap="round")
    )


def stairs_badge(cx, cy):
    d = 26
    return (
        rect(cx - d / 2, cy - d / 2 + 1.2, d, d, "#000000", 6, fill_opacity=0.15)
        + rect(cx - d / 2, cy - d / 2, d, d, "#FFFFFF", 6)
        + path(
            f"M{cx - 8},{cy + 7} V{cy + 2} H{cx - 3} V{cy - 3} H{cx + 2} V{cy - 8} H{cx + 8} V{cy + 7} Z",
            P["orange"],
            stroke=P["orange"],
            stroke_width=1,
            stroke_linejoin="round",
        )
    )


def paper_badge(cx, cy):
    return (
        rect(cx - 10, cy - 12, 20, 25, "#000000", 3, fill_opacity=0.15)
        + rect(cx - 10, cy - 13, 20, 25, "#FFFFFF", 3)
        + path(f"M{cx - 6},{cy - 7} H{cx + 6} M{cx - 6},{cy - 3} H{cx + 6} M{cx - 6},{cy + 1} H{cx + 2}", stroke=P["sky"], stroke_width=1.6, stroke_linecap="round")
        + path(f"M{cx + 1},{cy + 5} L{cx + 4.5},{cy + 8.5} L{cx + 11},{cy}", stroke=P["green"], stroke_width=3.2, stroke_linecap="round", stroke_linejoin="round")
    )


def make_foundation_skin():
    w, h = 759, 479
    defs, body = window_background(w, h)
    # Title of Foundation Practising (the other two modes cover it with their own title).
    d, b = title_card(8, 8, 217, 42, "Foundation Practising", "green", size=13.5, icon=plus_badge(28, 29))
    defs += d
    body += b
    # Left column: the settings groups.
    body += card(6, 60, 221, 75)
    body += heading(14, 80, "Questions Scheme")
    for x, label in ((25, "+ -"), (84, "x ÷"), (145, "+ - x ÷")):
        body += radio_caption(x, 88, label)
    body += radio_caption(44, 112, "Other Questions")
    body += card(6, 141, 221, 92)
    body += heading(14, 160, "Number Options")
    for x, y, label in ((23, 167, "50"), (87, 167, "100"), (153, 167, "200"), (23, 186, "500"), (87, 186, "1000"), (153, 186, "10000")):
        body += radio_caption(x, y, label)
    body += radio_caption(23, 209, "User Defined")
    body += light_box(132, 210, 61, 15, fill="#FFFFFF")
    body += card(6, 239, 221, 97)
    body += heading(14, 257, "View Options")
    for y, label in ((265, "Complete Number"), (289, "Error Number"), (312, "Achievement List View")):
        body += text(148, y + 11.5, label, 10, P["text"], anchor="end")
    body += light_box(152, 265, 53, 15) + light_box(152, 289, 53, 15) + light_box(152, 313, 53, 15)
    body += card(6, 354, 221, 86)
    # The board where the exercise panels appear.
    defs += vgrad("board", "#FFFFFF", "#F6F9FD")
    body += shadow(234, 56, 519, 352, 12, dy=2, opacity=0.10)
    body += rect(234, 56, 519, 352, "url(#board)", 12, stroke=P["line"], stroke_width=1)
    for gy in range(80, 400, 24):
        body += line(246, gy, 741, gy, "#E3ECF6", 1)
    body += text(492, 150, "+  −  ×  ÷", 54, P["sky"], fill_opacity=0.10)
    body += text(492, 190, "Choose your settings,", 15, P["muted"], bold=False)
    body += text(492, 210, "then press Start!", 15, P["muted"], bold=False)
    # Top strip: the name of the game, the star strip, the score and the lights.
    body += wordmark(248, 23, 17)
    body += rect(243, 29, 336, 18, "#FFFFFF", 9, stroke="#EAD9B6", stroke_width=1, fill_opacity=0.8)
    for i in range(21):
        sx = 248 + 15.6 * i
        body += star(sx + 5.5, 32 + 6.6, 5.3, "none", "#E6D3A4", 0.9, inner_ratio=0.48)
    body += caption(613.5, 26, "Score", 11, anchor="middle", fill=P["heading"])
    body += light_box(589, 32, 49, 16, edge=P["sun"], fill="#FFFFFF")
    body += rect(675, 13, 79, 39, "#FFFFFF", 8, stroke="#EAD9B6", stroke_width=1, fill_opacity=0.8)
    body += caption(692.5, 26, "Running", 8.5, anchor="middle", fill=P["muted"])
    body += caption(733.5, 26, "Ready", 8.5, anchor="middle", fill=P["muted"])
    # Bottom strip: level, duration, countdown track, clock and times.
    body += rect(234, 412, 519, 62, "#FFFFFF", 10, stroke="#EAD9B6", stroke_width=1, fill_opacity=0.6)
    body += heading(302, 429, "Difficulty", 12, anchor="end")
    # The bar's captions hug their radios (whose round mark leaves room inside the box), so that a longer
    # word of a translation keeps clear of the next radio and of the time bar.
    body += radio_caption(307, 416, "Easy", 10.5, gap=1) + radio_caption(362, 416, "Hard", 10.5, gap=1)
    body += heading(497, 429, "Schedule", 12, anchor="end")
    body += radio_caption(501, 416, "10min", 10.5, gap=1) + radio_caption(561, 416, "20min", 10.5, gap=1)
    body += rect(621, 415, 129, 18, "#FBE4E2", 6, stroke="#E9B7B3", stroke_width=1)
    for x, label in ((291, "Clock"), (464, "Start Time"), (640, "End Time")):
        body += caption(x + 52.5, 445.5, label, 9, anchor="middle", fill=P["muted"])
        body += light_box(x, 448, 105, 16)
    svg("skin-foundation.svg", w, h, body, defs)


def strip_window(name, w, h, title, icon, extra):
    defs, body = window_background(w, h)
    defs += vgrad("strip", "#3577C4", P["heading"])
    body += rect(1, 1, w - 2, 31, "url(#strip)", 0)
    body += rect(1, 1, w - 2, 12, "#FFFFFF", 0, fill_opacity=0.15)
    body += line(1, 32, w - 1, 32, "#173D6E", 1)
    body += icon
    body += text(34, 22 + 1, title, 15, "#000000", anchor="start", fill_opacity=0.25)
    body += text(34, 22, title, 15, "#FFFFFF", anchor="start")
    body += extra
    svg(name, w, h, body, defs)


def dark_frame(x, y, w, h):
    return rect(x - 3, y - 3, w + 6, h + 6, "#FFFFFF", 6, stroke="#C9B68F", stroke_width=1) + rect(x - 1, y - 1, w + 2, h + 2, P["dark_box"], 3)


def check_icon(cx, cy):
    return circle(cx, cy, 9, "#FFFFFF") + path(f"M{cx - 4.5},{cy} L{cx - 1.2},{cy + 3.5} L{cx + 4.5},{cy - 3.5}", stroke=P["green"], stroke_width=2.6, stroke_linecap="round", stroke_linejoin="round")


def cross_icon(cx, cy):
    a = 3.6
    return circle(cx, cy, 9, "#FFFFFF") + path(f"M{cx - a},{cy - a} L{cx + a},{cy + a} M{cx + a},{cy - a} L{cx - a},{cy + a}", stroke=P["coral"], stroke_width=2.6, stroke_linecap="round")


def trophy_icon(cx, cy):
    return (
        circle(cx, cy, 9, "#FFFFFF")
        + path(f"M{cx - 4.5},{cy - 5} H{cx + 4.5} V{cy - 1} Q{cx + 4.5},{cy + 3} {cx},{cy + 3} Q{cx - 4.5},{cy + 3} {cx - 4.5},{cy - 1} Z", P["gold"], stroke=P["gold_edge"], stroke_width=0.9)
        + rect(cx - 1, cy + 2.5, 2, 2.5, P["gold_edge"])
        + rect(cx - 3.5, cy + 4.8, 7, 1.8, P["gold_edge"], 0.6)
    )


def make_record_skins():
    frame = dark_frame(8, 36, 239, 112)
    strip_window("skin-complete.svg", 255, 156, "Complete", check_icon(17, 16.5), frame)
    strip_window("skin-error.svg", 255, 156, "Error", cross_icon(17, 16.5), frame)
    strip_window("skin-history.svg", 254, 264, "Achievement List", trophy_icon(17, 16.5), dark_frame(7, 34, 241, 114) + dark_frame(8, 155, 241, 105))


def make_help_skin():
    w, h = 760, 480
    defs, body = window_background(w, h)
    defs += vgrad("strip", BUTTON["purple"][0], BUTTON["purple"][1])
    body += rect(1, 1, w - 2, 39, "url(#strip)")
    body += rect(1, 1, w - 2, 15, "#FFFFFF", fill_opacity=0.15)
    body += line(1, 40, w - 1, 40, BUTTON["purple"][2], 1)
    body += circle(22, 20.5, 12, "#FFFFFF") + text(22, 27, "?", 18, P["purple"])
    body += text(44, 29 + 1, "Help", 20, "#000000", anchor="start", fill_opacity=0.25)
    body += text(44, 29, "Help", 20, "#FFFFFF", anchor="start")
    # The column of topic buttons.
    body += rect(12, 50, 188, 422, "#FFFFFF", 14, stroke="#EAD9B6", stroke_width=1, fill_opacity=0.6)
    # The text area on a white card, with a friendly line above it.
    body += text(230, 84, "Choose a topic on the left to read about it.", 15, P["heading"], anchor="start")
    body += card(222, 92, 527, 241, rx=12, edge="#E3D3B0")
    body += rect(229, 99, 513, 227, "none", 4, stroke=P["line"], stroke_width=1)
    # Under the text: a row of tiles, a pencil and a star.
    body += tile_row(262, 356, 34, "12+7=19")
    body += star(644, 372, 18, P["gold"], P["gold_edge"], 1.6, inner_ratio=0.5)
    body += star(682, 392, 10, P["gold"], P["gold_edge"], 1.2, inner_ratio=0.5)
    body += pencil(236, 436, 110, -8, width=12)
    body += text(550, 455, "Questions? Ask us:", 11, P["muted"], anchor="end")
    svg("skin-help.svg", w, h, body, defs)


def chart_icon(cx, cy):
    bars = "".join(rect(cx - 5.5 + 4 * i, cy + 4.5 - hgt, 3, hgt, P["green"] if i == 2 else P["sky"], 0.8) for i, hgt in enumerate((4, 7, 10)))
    return circle(cx, cy, 12, "#FFFFFF") + bars


def make_progress_skin(name="skin-progress.svg", band=True):
    """The progress window: the record windows' blue title strip (the learner's name is a label on it),
    and a soft band behind the practice section. The window scrolls where the screen is smaller.
    Without the band, the sheet of the windows opened from it whose parts fill the whole page."""
    w, h = 760, 692
    defs, body = window_background(w, h)
    defs += vgrad("strip", "#3577C4", P["heading"])
    body += rect(1, 1, w - 2, 39, "url(#strip)")
    body += rect(1, 1, w - 2, 15, "#FFFFFF", fill_opacity=0.15)
    body += line(1, 40, w - 1, 40, "#173D6E", 1)
    body += chart_icon(22, 20.5)
    if band:
        body += rect(10, 459, w - 20, 225, "#FFFFFF", 12, stroke="#EAD9B6", stroke_width=1, fill_opacity=0.55)
    svg(name, w, h, body, defs)


def make_check_mark():
    """The tick of a chosen check box: deep blue on the sun-yellow box the style sheet draws."""
    svg("check-mark.svg", 32, 32, path("M7,17 L13.4,23.4 L25,9.6", stroke=P["heading"], stroke_width=4.8, stroke_linecap="round", stroke_linejoin="round"))


def panel_base(w, h, fill="#FFFFFF", edge=None, rx=12):
    defs = vgrad("pbg", "#FFFFFF", "#F8FAFD") if fill == "grad" else ""
    body = rect(0.5, 0.5, w - 1, h - 1, "url(#pbg)" if fill == "grad" else fill, rx, stroke=edge or "#C9D6E6", stroke_width=1)
    return defs, body


def make_question_panel():
    w, h = 480, 156
    defs, body = panel_base(w, h, "grad")
    body += circle(40, 32, 27, "#FFF3C4")
    body += text(78, 31, "Your question", 16, P["heading"], anchor="start")
    body += text(78, 47, "Type the answer and press Enter.", 10.5, P["muted"], bold=False, anchor="start")
    # The slate on which the glyph row sits.
    body += rect(6, 53, 468, 52, P["slate"], 10, stroke=P["slate_edge"], stroke_width=1)
    body += rect(8, 55, 464, 8, "#FFFFFF", 6, fill_opacity=0.45)
    # The answer box sits in a golden frame.
    body += text(170, 132, "Answer", 14, P["heading"], anchor="end")
    body += rect(176, 106, 128, 41, P["sun"], 8, stroke=P["sun_edge"], stroke_width=1)
    body += rect(180, 110, 120, 33, "#000000", 3)
    svg("panel-question.svg", w, h, body, defs)


def make_kinds_panel():
    w, h = 521, 406
    defs, body = panel_base(w, h, "#FFFFFF", edge="#B8C9DD", rx=10)
    defs += vgrad("strip", "#EAF3FC", "#D6E7F8")
    body += rect(1, 1, w - 2, 18.5, "url(#strip)", 9)
    body += text(10, 15, "Other Questions", 13, P["heading"], anchor="start")
    body += text(440, 14.5, "choose one:", 10, P["muted"], bold=False, anchor="end")
    for k in range(21):
        y = 20 + 18 * k
        if k % 2 == 0:
            body += rect(4, y, 484, 18, "#F2F7FD", 4)
        body += line(98, y + 17, 444, y + 17, "#E1E9F3", 0.8)
    svg("panel-kinds.svg", w, h, body, defs)


def make_custom_limit_panel():
    w, h = 204, 145
    defs, body = panel_base(w, h, "grad", edge="#B8C9DD")
    body += rect(50, 8, 104, 26, P["sun"], 7, stroke=P["sun_edge"], stroke_width=1)
    body += rect(52, 10, 100, 22, "#FFFFFF", 5)
    for y, label in ((37, "10"), (57, "50"), (77, "100"), (97, "500")):
        body += rect(16, y - 1, 172, 20, "#F2F7FD", 6)
        body += text(102, baseline(y, 18, 11.5), label, 11.5, P["text"])
    body += line(10, 118, 194, 118, P["line"], 1)
    body += text(8, 134, "User Defined", 9.5, P["heading"], anchor="start")
    body += text(198, 134.5, "30–9990", 9, P["muted"], bold=False, anchor="end")
    svg("panel-custom-limit.svg", w, h, body, defs)


def paper_panel(name, title, left_rows):
    w, h = 521, 357
    defs = vgrad("paper", P["paper"], "#FBF6E9")
    body = rect(0.5, 0.5, w - 1, h - 1, "url(#paper)", 10, stroke="#E0D2B2", stroke_width=1)
    body += text(w / 2, 17, title, 13, P["heading"])
    for k in range(10):
        body += line(12, 24 + 24 * k + 22.5, w - 12, 24 + 24 * k + 22.5, "#D9E6F5", 1)
    body += left_rows
    body += line(10, 314, w - 10, 314, "#E0D2B2", 1, stroke_dasharray="4,3")
    body += text(294, 341, "Font", 11, P["muted"], anchor="end")
    body += pencil(472, 346, 44, -30, width=8)
    svg(name, w, h, body, defs)


def make_paper_panels():
    rows = ""
    for k in range(10):
        y = 24 + 24 * k
        rows += text(17, y + 15, str(k + 1), 9, P["muted"], anchor="end")
        rows += text(269, y + 15, str(k + 11), 9, P["muted"], anchor="end")
        rows += rect(190.5, y - 1.5, 60, 24, "#FFFFFF", 4, stroke=P["box_edge"], stroke_width=1)
        rows += rect(442.5, y - 1.5, 60, 24, "#FFFFFF", 4, stroke=P["box_edge"], stroke_width=1)
    paper_panel("panel-paper.svg", "Examination Paper", rows)
    rows = ""
    for k in range(10):
        y = 24 + 24 * k
        rows += circle(31, y + 10.5, 9, BUTTON["orange"][1])
        rows += text(31, baseline(y + 1.5, 18, 10), str(k + 1), 10, "#FFFFFF")
    paper_panel("panel-puzzles.svg", "Find the two missing numbers", rows)


def make_title_overlays():
    w, h = 233, 58
    defs, body = window_background(w, h)
    d, b = title_card(8, 8, 217, 42, "Examination Hall", "sky", size=16, icon=paper_badge(28, 29))
    body = rect(0, 0, w, h, "url(#bg)") + b
    svg("title-exam.svg", w, h, body, defs + d)
    w, h = 233, 137
    defs, _ = window_background(w, h)
    d, b = title_card(8, 8, 217, 42, "Difficulty Practising", "orange", size=14, icon=stairs_badge(28, 29))
    body = rect(0, 0, w, h, "url(#bg)") + b
    body += card(6, 60, 221, 72)
    body += text(116.5, 78, "Find the missing numbers", 11, P["heading"])
    body += tile_row(22, 88, 28, "24?8?", gap=5)
    body += star(204, 102, 10, P["gold"], P["gold_edge"], 1)
    svg("title-difficulty.svg", w, h, body, defs + d)


def make_countdown_bar():
    w, h = 129, 18
    defs = vgrad("bar", "#F58B84", "#CF4A43", mid=P["coral"])
    body = rect(0, 0, w + 10, h, "url(#bar)", 6)
    for x in range(10, w + 8, 12):
        body += path(f"M{x},1 H{x + 6} L{x + 1},{h - 1} H{x - 5} Z", "#FFFFFF", fill_opacity=0.16)
    body += rect(2, 1.5, w + 6, 5, "#FFFFFF", 3, fill_opacity=0.3)
    svg("countdown-bar.svg", w, h, body, defs)


def make_results_panel():
    # The card carries only its frame and captions: the heading and the picture in the corner are
    # controls of their own, chosen from the result (never a "well done" that was not earned).
    w, h = 289, 194
    defs = vgrad("cert", "#FFFDF3", "#FFF3D6")
    body = rect(0.5, 0.5, w - 1, h - 1, "url(#cert)", 12, stroke=P["gold_edge"], stroke_width=1)
    body += rect(5, 5, w - 10, h - 10, "none", 9, stroke=P["gold"], stroke_width=2)
    body += rect(9, 9, w - 18, h - 18, "none", 7, stroke=P["gold"], stroke_width=0.8, stroke_dasharray="3,2")
    body += line(64, 47, w - 64, 47, P["gold"], 1, stroke_opacity=0.7)
    for right, y, label in ((122, 52, "Start Time"), (122, 80, "End Time"), (186, 107, "Complete Number"), (154, 135, "Error Number"), (98, 160, "Score")):
        body += text(right, y + 12, label, 11, P["text"], anchor="end")
    svg("panel-results.svg", w, h, body, defs)


def rosette(cx, cy):
    body = path(f"M{cx - 9},{cy + 6} L{cx - 15},{cy + 30} L{cx - 7},{cy + 25} L{cx - 3},{cy + 33} L{cx + 1},{cy + 9} Z", P["coral"])
    body += path(f"M{cx + 9},{cy + 6} L{cx + 15},{cy + 30} L{cx + 7},{cy + 25} L{cx + 3},{cy + 33} L{cx - 1},{cy + 9} Z", P["sky"])
    body += path(star_points(cx, cy, 20, 16.5, n=12), P["gold"], stroke=P["gold_edge"], stroke_width=1.2, stroke_linejoin="round")
    body += circle(cx, cy, 11, "#FFFFFF", stroke=P["gold_edge"], stroke_width=1)
    body += star(cx, cy + 0.5, 7, P["gold"], P["gold_edge"], 0.8)
    return body


def sparkle(cx, cy, r, fill="#FFFFFF", stroke=None):
    return star(cx, cy, r, fill, stroke, 0.8, n=4, inner_ratio=0.32)


def make_results_badges():
    """The picture in the corner of the results card, one for each kind of result (48 x 56)."""
    w, h = 48, 56
    # Excellent: a gold cup with a star, and sparkles around it.
    defs = vgrad("cup", "#FFE27A", P["gold"])
    cup = path("M12,8 H36 V20 Q36,33 24,35 Q12,33 12,20 Z", "url(#cup)", stroke=P["gold_edge"], stroke_width=1.4)
    handles = path("M12,12 Q3,12 4.5,20 Q6,27 13.5,27 M36,12 Q45,12 43.5,20 Q42,27 34.5,27", stroke=P["gold_edge"], stroke_width=2.6, stroke_linecap="round")
    stem = rect(21, 34, 6, 7, P["gold_edge"]) + rect(14, 41, 20, 5, "#A8453E", 2) + rect(11, 46, 26, 7, P["coral"], 2.5)
    body = handles + cup + stem + star(24, 20, 7, "#FFFFFF", P["gold_edge"], 1, inner_ratio=0.45)
    body += rect(14.5, 9.5, 3, 14, "#FFFFFF", 1.5, fill_opacity=0.45)
    body += sparkle(6, 5, 4, P["sun"]) + sparkle(43, 4, 3.5, P["sun"]) + sparkle(44, 36, 3, P["sky"])
    svg("results-excellent.svg", w, h, body, defs)
    # Well done: a rosette with its two ribbons.
    svg("results-well-done.svg", w, h, rosette(24, 22))
    # Keep practising: a seedling growing in its pot, with a friendly sun.
    body = circle(38, 10, 6.5, P["sun"], stroke=P["sun_edge"], stroke_width=1)
    for i in range(8):
        a = math.radians(i * 45)
        body += line(fmt(38 + 8.5 * math.cos(a)), fmt(10 + 8.5 * math.sin(a)), fmt(38 + 11 * math.cos(a)), fmt(10 + 11 * math.sin(a)), P["sun_edge"], 1.4, stroke_linecap="round")
    body += path("M21,40 Q20,30 22,22", stroke="#2E8049", stroke_width=2.6, stroke_linecap="round")
    body += path("M21.5,31 Q10,31 7,21 Q18,19 21.5,31 Z", P["green"], stroke="#2E8049", stroke_width=1)
    body += path("M22,25 Q27,13 38,17 Q34,28 22,25 Z", "#55BE75", stroke="#2E8049", stroke_width=1)
    body += path("M8,40 H36 L32.5,54 H11.5 Z", "#E08A4F", stroke="#B8643A", stroke_width=1.2, stroke_linejoin="round")
    body += rect(6, 37, 32, 6, "#EE9B5F", 2, stroke="#B8643A", stroke_width=1.2)
    svg("results-keep-going.svg", w, h, body)
    # Ready when you are: a pencil waiting by a star.
    body = pencil(7, 50, 46, -52, width=11) + star(37, 41, 8, P["gold"], P["gold_edge"], 1) + sparkle(12, 12, 3.5, P["sky"])
    svg("results-ready.svg", w, h, body)


def make_icon():
    s = 256
    defs = vgrad("bg", "#6FB0EE", P["sky_pressed"])
    body = rect(8, 14, 240, 236, "#000000", 52, fill_opacity=0.18)
    body += rect(8, 8, 240, 236, "url(#bg)", 52)
    body += rect(16, 14, 224, 96, "#FFFFFF", 44, fill_opacity=0.14)
    tile = rect(44, 66, 168, 150, "#000000", 26, fill_opacity=0.2) + rect(44, 58, 168, 150, "#FFFFFF", 26)
    body += f'<g transform="rotate(-6 128 133)">{tile}'
    spans = f'<tspan fill="{P["digit"]}">1</tspan><tspan fill="{P["sign"]}">+</tspan><tspan fill="{P["digit"]}">2</tspan>'
    body += f"<text {attrs(x=128, y=160, font_family=FONT, font_size=74, font_weight='bold', text_anchor='middle')}>{spans}</text>"
    body += "</g>"
    body += star(200, 60, 42, P["gold"], P["gold_edge"], 4, inner_ratio=0.5)
    svg("icon.svg", s, s, body, defs)


def make_help_extras():
    """The help window's How to play button, and its language button: one picture per language."""
    button_pair("button-how-to-play", 142, 20, "green", "How to play", size=12)
    for code in ("en", "de", "es"):
        button(f"language-{code}.svg", 40, 24, "orange", code.upper(), size=12, radius=7)


def main():
    make_buttons()
    make_small_pictures()
    make_glyphs()
    make_font_buttons()
    make_faces()
    make_start_options()
    make_help_topics()
    make_help_extras()
    make_start_skin()
    make_foundation_skin()
    make_record_skins()
    make_help_skin()
    make_progress_skin()
    make_progress_skin("skin-sheet.svg", band=False)
    make_check_mark()
    make_question_panel()
    make_kinds_panel()
    make_custom_limit_panel()
    make_paper_panels()
    make_title_overlays()
    make_countdown_bar()
    make_results_panel()
    make_results_badges()
    make_icon()
    for name, content in FILES.items():
        with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
            f.write(content)
    print(f"{len(FILES)} files")


if __name__ == "__main__":
    main()
