"""Turns the output of `tmux capture-pane -p -e -N` into a picture of the screen."""

import html
import itertools
import re
import sys

COLUMNS, ROWS = 80, 25
WIDTH, HEIGHT, MARGIN = 9, 18, 10
PALETTE = "000 a00 0a0 a50 00a a0a 0aa aaa 555 f55 5f5 ff5 55f f5f 5ff fff".split()


def colours_after(sequence, foreground, background):
    for code in (int(number or 0) for number in sequence.split(";")):
        bright = 8 if code >= 90 else 0
        if code in (0, 39):
            foreground = 7
        if code in (0, 49):
            background = 0
        if code // 10 in (3, 9) and code % 10 < 8:
            foreground = code % 10 + bright
        if code // 10 in (4, 10) and code % 10 < 8:
            background = code % 10 + bright
    return foreground, background


def rows_of_cells(capture):
    colours = (7, 0)
    for line in capture.splitlines():
        cells = []
        for sequence, character in re.findall(r"\x1b\[([\d;]*)m|(.)", line):
            if character:
                cells.append((colours, character))
            else:
                colours = colours_after(sequence, *colours)
        yield cells


def draw_run(row, column, colours, text):
    x, y = MARGIN + column * WIDTH, MARGIN + row * HEIGHT
    if colours[1] != 0:
        print(f'<rect x="{x}" y="{y}" width="{len(text) * WIDTH}" height="{HEIGHT}" '
              f'fill="#{PALETTE[colours[1]]}"/>')
    # Every word gets its own place and length, so that the columns hold in any font.
    for word in re.finditer(r"\S+", text):
        print(f'<text x="{x + word.start() * WIDTH}" y="{y + 14}" textLength="{len(word[0]) * WIDTH}" '
              f'fill="#{PALETTE[colours[0]]}">{html.escape(word[0])}</text>')


def main():
    width, height = COLUMNS * WIDTH + 2 * MARGIN, ROWS * HEIGHT + 2 * MARGIN
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
          'font-family="DejaVu Sans Mono, Menlo, Consolas, monospace" font-size="15" '
          'shape-rendering="crispEdges">')
    print(f'<rect width="{width}" height="{height}" rx="6" fill="#000"/>')
    for row, cells in enumerate(rows_of_cells(sys.stdin.buffer.read().decode())):
        column = 0
        for colours, run in itertools.groupby(cells, key=lambda cell: cell[0]):
            text = "".join(character for _, character in run)
            draw_run(row, column, colours, text)
            column += len(text)
    print("</svg>")


sys.stdout.reconfigure(encoding="utf-8")
main()
