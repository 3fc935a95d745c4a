#!/usr/bin/env python3
"""Folders import only downward: platform, res -> model -> clone -> document, emulator ->
views, settings, cli -> app. Reads every #include "folder/..." of the product's sources and
fails on one that names a folder above or beside its own (tests, benchmarks, fuzz targets
and the build-time programs of tools/ may include anything). Inside app/, only the
program's start, the application and the main window itself include the main window: its
windows and commands hold the frame host, so no circle runs through it.
Usage: scripts/check-includes.py [CHECKOUT]"""
import pathlib
import re
import sys

LEVEL = {"platform": 0, "res": 0, "model": 1, "clone": 2, "document": 3, "emulator": 3,
         "views": 4, "settings": 4, "cli": 4, "app": 5}
# Beside each other on one level, and still allowed: the string table's texts are marked
# for translation through the platform layer.
BESIDE = {("res", "platform")}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
MAIN_FRAME = re.compile(r'^\s*#\s*include\s+"app/CMainFrame\.h"')
MAIN_FRAME_USERS = {"app/main.cpp", "app/CK7TApp.cpp", "app/CMainFrame.cpp"}

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
found = []
for folder, level in LEVEL.items():
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        name = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            if folder == "app" and MAIN_FRAME.match(line) and name not in MAIN_FRAME_USERS:
                found.append(f"{name}:{number}: includes the main window (hold k7t::FrameHost instead)")
                continue
            match = INCLUDE.match(line)
            if not match or match.group(1) not in LEVEL:
                continue
            target = match.group(1)
            if target == folder or LEVEL[target] < level or (folder, target) in BESIDE:
                continue
            found.append(f"{path.relative_to(root)}:{number}: {folder}/ includes {target}/ "
                         f"({'above' if LEVEL[target] > level else 'beside'} it)")
if found:
    print("check-includes: includes that run up the folder order "
          "(platform, res -> model -> clone -> document, emulator -> views, settings, cli -> app) "
          "or into the main window:")
    print("\n".join("  " + f for f in found))
    sys.exit(1)
print("check-includes: every include runs downward")
