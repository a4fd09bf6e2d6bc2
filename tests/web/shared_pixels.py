"""The expected pictures of tests/pixels (format in tests/pixels/README.md), read and
compared as the desktop tests do: every pixel outside the boxes of the texts the
drawing writes must be equal.

Run by hand to look at one as a PNG, the uncompared boxes tinted:
    /usr/bin/python3 tests/web/shared_pixels.py tests/pixels/lumora-function.pixels out.png
"""

import sys
from pathlib import Path

PIXELS_DIR = Path(__file__).resolve().parent.parent / "pixels"


class Picture:
    """Width, height, the texts (x, y, height, text) and the pixels as (r, g, b) rows."""

    def __init__(self, width, height, texts, rows):
        self.width, self.height, self.texts, self.rows = width, height, texts, rows
        self._mask = None

    def compared(self, x, y):
        if self._mask is None:
            self._mask = [[True] * self.width for _ in range(self.height)]
            for text in self.texts:
                x0, y0, x1, y1 = text_box(text)
                for row in range(max(y0, 0), min(y1, self.height)):
                    for column in range(max(x0, 0), min(x1, self.width)):
                        self._mask[row][column] = False
        return self._mask[y][x]


def text_box(text):
    """Columns x - 2 ... x + n*h + 1 and rows y - 2 ... y + 2h + 1, as half-open bounds."""
    x, y, h, s = text
    return x - 2, y - 2, x + len(s) * h + 2, y + 2 * h + 2


def parse(text, name="pixels"):
    width = height = 0
    colours, texts, rows = {}, [], []
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    in_rows = False
    for number, line in enumerate(lines, 1):
        if in_rows:
            if line == "=":
                rows.append(list(rows[-1]))
                continue
            row = []
            for run in line.split():
                row.extend([colours[run[-1]]] * int(run[:-1]))
            if len(row) != width:
                raise ValueError(f"{name}:{number}: a row of {len(row)} pixels")
            rows.append(row)
        elif not line or line.startswith("#"):
            continue
        elif line.startswith("size "):
            width, height = (int(v) for v in line.split()[1:3])
        elif line.startswith("colour "):
            _, key, value = line.split()
            colours[key] = (int(value[0:2], 16), int(value[2:4], 16), int(value[4:6], 16))
        elif line.startswith("text "):
            x, y, h = (int(v) for v in line.split()[1:4])
            texts.append((x, y, h, line[line.index('"') + 1 : line.rindex('"')]))
        elif line == "rows":
            in_rows = True
        else:
            raise ValueError(f"{name}:{number}: unknown line")
    if len(rows) != height:
        raise ValueError(f"{name}: {len(rows)} rows, not {height}")
    return Picture(width, height, texts, rows)


def load(name):
    return parse((PIXELS_DIR / name).read_text(encoding="utf-8"), name)


def differences(expected, width, height, rgba, texts=None):
    """What differs between the expected picture and a canvas's RGBA bytes, as lines of
    text (none when equal); every canvas pixel must be opaque."""
    if (width, height) != (expected.width, expected.height):
        return [f"the canvas is {width} x {height}, not {expected.width} x {expected.height}"]
    found, count, translucent = [], 0, 0
    for y in range(height):
        row = expected.rows[y]
        base = 4 * width * y
        for x in range(width):
            i = base + 4 * x
            if rgba[i + 3] != 255:
                translucent += 1
            actual = (rgba[i], rgba[i + 1], rgba[i + 2])
            if actual != row[x] and expected.compared(x, y):
                count += 1
                if len(found) < 8:
                    found.append(f"({x}, {y}) is {actual}, not {row[x]}")
    lines = []
    if translucent:
        lines.append(f"{translucent} pixels are not opaque")
    if count:
        lines.append(f"{count} pixels outside the text boxes differ: " + "; ".join(found))
    return lines


def write_png(picture, path):
    from PIL import Image  # only for looking at a file by hand

    image = Image.new("RGB", (picture.width, picture.height))
    for y, row in enumerate(picture.rows):
        for x, (r, g, b) in enumerate(row):
            if not picture.compared(x, y):
                r, g, b = (r + 255) // 2, g // 2 + 64, b // 2
            image.putpixel((x, y), (r, g, b))
    image.save(path)


if __name__ == "__main__":
    write_png(parse(Path(sys.argv[1]).read_text(encoding="utf-8"), sys.argv[1]), sys.argv[2])
