#!/usr/bin/env bash
# The desktop's catalogues (res/translations/*.ts) against the sources: lupdate, run on a
# copy, must find no text that the catalogues lack, and no translation may drop a
# placeholder (%1, %L1, %n) or the mnemonic "&" that its source has. The desktop entry and
# the AppStream metadata (res/desktop/, or $DESKTOP_DIR) must carry each catalogue's
# language too: GenericName, Comment, Keywords, the summary and every description paragraph.
# Usage: scripts/check-translations.sh [CATALOGUE...]   check (default: every catalogue);
#                                                       exit 1 on a finding
#        scripts/check-translations.sh --update          bring the catalogues up to date
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      lupdate=$candidate
      break
    fi
  done
fi
[ -n "$lupdate" ] || { echo "check-translations: lupdate not found (qt6-l10n-tools)" >&2; exit 1; }

# The same sources and options as qt_add_translations in app/gui.cmake.
sources=(app views settings document res model clone platform)
options=(-I "$here" -tr-function-alias QT_TRANSLATE_NOOP+=K7T_TR_NOOP -locations none -silent)

if [ "${1:-}" = "--update" ]; then
  for ts in res/translations/pr-k7t_*.ts; do
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$ts" 2>/dev/null
  done
  echo "check-translations: catalogues updated"
  exit 0
fi

catalogues=("$@")
[ ${#catalogues[@]} -eq 0 ] && catalogues=(res/translations/pr-k7t_*.ts)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "${catalogues[@]}"; do
  cp "$ts" "$work/$(basename "$ts")"
  "$lupdate" "${options[@]}" "${sources[@]}" -ts "$work/$(basename "$ts")" 2>/dev/null
  python3 - "$ts" "$work/$(basename "$ts")" <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET

def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind in ("obsolete", "vanished"):
                continue
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            found[key] = translation
    return found

def placeholders(text):
    marks = set(re.findall(r"%L?\d+|%n", text))
    # A mnemonic is a single "&"; "&&" is a literal ampersand.
    if re.search(r"(?<!&)&(?!&)", text.replace("&&", "")):
        marks.add("&")
    return marks

catalogue, sources = sys.argv[1], sys.argv[2]
have = messages(catalogue)
failed = False
missing = [key for key in messages(sources) if key not in have]
for context, source, _ in missing[:20]:
    print(f"{catalogue}: not in the catalogue: [{context}] {source!r}")
if missing:
    print(f"{catalogue}: {len(missing)} text(s) missing; run scripts/check-translations.sh --update")
    failed = True
for (context, source, _), translation in have.items():
    if translation is None:
        continue
    # A plural message has one form per number; each is checked.
    forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
    for text in forms:
        lost = placeholders(source) - placeholders(text) if text else set()
        if lost:
            print(f"{catalogue}: the translation of [{context}] {source!r} drops {' '.join(sorted(lost))}")
            failed = True
sys.exit(1 if failed else 0)
PY
  language=$(basename "$ts" .ts)
  language=${language#pr-k7t_}
  python3 - "$language" "${DESKTOP_DIR:-res/desktop}" <<'PY' || status=1
import sys, xml.etree.ElementTree as ET
language, folder = sys.argv[1:]
entry = f"{folder}/org.ozra.PRK7T.desktop"
keys = {line.split("=", 1)[0] for line in open(entry, encoding="utf-8") if "=" in line}
failed = False
for key in ("GenericName", "Comment", "Keywords"):
    if f"{key}[{language}]" not in keys:
        print(f"{entry}: no {key}[{language}]")
        failed = True
metainfo = f"{folder}/org.ozra.PRK7T.metainfo.xml"
root = ET.parse(metainfo).getroot()
lang = "{http://www.w3.org/XML/1998/namespace}lang"
if not any(s.get(lang) == language for s in root.findall("summary")):
    print(f"{metainfo}: no summary in {language}")
    failed = True
paragraphs = root.findall("description/p")
english = sum(1 for p in paragraphs if p.get(lang) is None)
if sum(1 for p in paragraphs if p.get(lang) == language) != english:
    print(f"{metainfo}: the description has not its {english} paragraph(s) in {language}")
    failed = True
sys.exit(1 if failed else 0)
PY
done
[ "$status" = 0 ] && echo "check-translations: every text is in the catalogues and the desktop files; no placeholder is lost"
exit "$status"
