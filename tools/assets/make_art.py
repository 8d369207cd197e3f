#!/usr/bin/env python3
"""Writes every SVG picture of the game under assets/ (standard library only).

Usage: tools/assets/make_art.py [--out DIR] [--only MODULE ...]
(DIR defaults to the repository's assets/; --only writes just those modules' pictures, to try them)
Each picture is named by its resource path: "Dynamic/Ball/ball_b" -> assets/Dynamic/Ball/ball_b.svg.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))

import awards  # noqa: E402
import backgrounds  # noqa: E402
import balls  # noqa: E402
import bet  # noqa: E402
import dialogs  # noqa: E402
import egg  # noqa: E402
import goals  # noqa: E402
import goals_extra  # noqa: E402
import heads  # noqa: E402
import lobby  # noqa: E402
import objects  # noqa: E402
import powerups  # noqa: E402
import profile_extra  # noqa: E402
import puzzle  # noqa: E402
import round_boards  # noqa: E402
import round_card  # noqa: E402
import round_events  # noqa: E402
import round_extra  # noqa: E402
import settings_extra  # noqa: E402
import shops  # noqa: E402
import skins  # noqa: E402
import summary  # noqa: E402
import topbar  # noqa: E402
import tutorial_ads  # noqa: E402
import ui_common  # noqa: E402
import ui_loading  # noqa: E402
import ui_welcome  # noqa: E402
import ui_widgets  # noqa: E402

GROUPS = [ui_loading, ui_welcome, ui_common, backgrounds, balls, objects, heads, round_card, skins, round_boards, round_events, round_extra, ui_widgets, summary, puzzle, awards, topbar, lobby, bet, powerups, goals, goals_extra, egg, shops, dialogs, profile_extra, settings_extra, tutorial_ads]


def main():
    repo_root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(repo_root, "assets"))
    parser.add_argument("--only", nargs="+", metavar="MODULE", choices=[g.__name__ for g in GROUPS])
    args = parser.parse_args()

    written = []

    def write(resource_path, svg):
        target = os.path.join(args.out, resource_path + ".svg")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as handle:
            handle.write(svg.text())
        written.append(target)

    for group in GROUPS:
        if not args.only or group.__name__ in args.only:
            group.build(write)
    print(f"wrote {len(written)} pictures under {args.out}")


if __name__ == "__main__":
    main()
