#!/usr/bin/env bash
# Orca, the screen reader, hears what the usual keyboard tasks show, under a window
# manager: tools/orca-transcript.sh performs them, and this compares, task by task, the
# notifications Orca spoke with the results the program shows (each once, in the
# language shown), and finds in what Orca said, in order, what each window must say:
# the series mark's explanation, the labels window's names and its count once the user
# pauses, the readme line by line, the information window's texts. Skipped (77) where
# Orca, Xvfb, openbox, xdotool or xprop is not installed.
#   orca_check.sh SOURCE_DIR PROGRAM [TRANSCRIPT]
# With TRANSCRIPT (the tool's output, docs/orca-transcript.txt) it checks that instead.
set -euo pipefail
source_dir=$1
program=$2
# Orca is a Python program: where it runs, so does the check.
check() {
    python3 - "$1" << 'CHECK'
import re
import sys

# What Orca must say as a notification in each task, all of it and nothing else.
NOTIFIED = {
    "read red violet orange gold": [
        "20 ohms, E24", "27 ohms, E12", "27 Kohms, E12", "27 Kohms ±5%, E12"],
    "five bands: yellow violet black brown brown": [
        "5 bandas", "400 ohms, no E", "470 ohms, E3", "4.7 Kohms, E3", "4.7 Kohms ±1%, E3"],
    "six bands: yellow violet black brown brown, coefficient red": [
        "6 bandas", "400 ohms, no E", "470 ohms, E3", "4.7 Kohms, E3", "4.7 Kohms ±1%, E3",
        "4.7 Kohms ±1% 50 ppm/K, E3"],
    "type 4,7 K with 5 % and compute": ["4 bandas", "4,7 Khms ±5%, E3"],
    "Page Up twice": ["5,1 Khms ±5%, E24", "5,6 Khms ±5%, E12"],
    "Limpiar todo": ["Limpiar todo"],
    "type 4,1 K, compute, and Tab past the bands to the series mark": ["4,1 Khms ±5%, no E"],
    "the labels window from the File menu": [],
    "the labels from 100, from 100x, from 100 again, each after a pause": [
        "49 etiquetas en 1 páginas", "El rango no da ningún valor", "49 etiquetas en 1 páginas"],
    "Tab from the range through the list of values to the page": [],
    "close the labels window; the readme from the Help menu, by lines and words": [],
    "the information window from the Help menu": [],
    "the combinations window from the File menu, a value, its count after a pause": [
        "9 respuestas"],
    "Tab through the window to the answers, the first heard with its parts, then Down": [],
    "back to the exclusions, a value of zero, told after a pause": [
        "Excluir: el valor debe ser mayor que cero, no '0'"],
    "close the combinations window": [],
    "type 5,6 K again, compute, then change the language to English": [
        "5,6 Khms ±5%, E12", "5,6 Khms ±5%, E12"],
    "end": [],
}
# What Orca must say in each task besides, in this order (other speech may come between).
SAID = {
    "type 4,1 K, compute, and Tab past the bands to the series mark": [
        "Banda 4 (tolerancia): Dorado push button.",
        "no E. No es un valor normalizado. Los más cercanos de la serie E24 son 3.9 Kohms y "
        "4.3 Kohms. label."],
    "the labels window from the File menu": [
        "Etiquetas dialog 61 etiquetas en 1 páginas.", "Valores de la serie."],
    "the labels from 100, from 100x, from 100 again, each after a pause": [
        "Valores de la serie: E12 combo box.", "desde text."],
    "Tab from the range through the list of values to the page": [
        "hasta text.", "Lista de valores, uno por línea text.", "Bandas combo box.",
        "Tolerancia combo box.", "Hoja combo box.", "Copias de cada una 1 spin button.",
        "Etiquetas ya usadas en la hoja 0 spin button.", "Página 1 spin button."],
    "close the labels window; the readme from the Help menu, by lines and words": [
        "Leeme dialog.", "Leeme read only text.", "VINTORAL 1.0 - Guía rápida.", "blank",
        "Vintoral traduce en ambos sentidos entre las bandas de color", "traduce"],
    "the combinations window from the File menu, a value, its count after a pause": [
        "Combinaciones dialog.", "Valor buscado text."],
    # each control by its name, the series box with its series, no field's name lost to
    # "Text unselected", and the list's first answer with its parts' colours
    "Tab through the window to the answers, the first heard with its parts, then Down": [
        "Resistencia.", "Serie.", "Serie: E24 combo box.", "Abrir… push button.",
        "desde text.", "hasta text.", "Piezas como máximo 3 spin button.", "Excluir text.",
        "Respuestas.",
        "Piezas: 1. 4.3 kΩ, error -8.51%, de 4.085 kΩ a 4.515 kΩ 4.3 kΩ: Amarillo Naranjo "
        "Rojo Dorado."],
    "back to the exclusions, a value of zero, told after a pause": ["Excluir text."],
    "the information window from the Help menu": [
        "Info dialog Hecho en Chile © 2026 Vintoral.",
        "Vintoral. V1.0. Equipo Vintoral. Sitio web:. vintoral.example. Hecho en Chile. "
        "© 2026 Vintoral."],
}
LANGUAGE_TASK = "type 5,6 K again, compute, then change the language to English"

tasks, task = {}, None
for line in open(sys.argv[1], encoding="utf-8"):
    line = line.rstrip("\n")
    if line.startswith("TASK: "):
        task = line[6:]
        tasks[task] = []
    elif task is not None and line.startswith("SPEECH OUTPUT: '"):
        tasks[task].append(re.sub(r"^SPEECH OUTPUT: '(.*)'\s*\[?$", r"\1", line))

faults = []
if list(tasks) != list(NOTIFIED):
    faults.append(f"the tasks were {list(tasks)}")
for name, expected in NOTIFIED.items():
    said = tasks.get(name, [])
    notified = [s[len("notification "):].rstrip(".") for s in said
                if s.startswith("notification ")]
    # The chooser picks as its arrow keys move: Down, Down passes French on the way to
    # English, and the line is said again for each language it was shown in, or for
    # English alone where Orca dropped the French one in the flood of renamed captions.
    if name == LANGUAGE_TASK and len(notified) == 3 and len(set(notified)) == 1:
        notified = notified[:2]
    if notified != expected:
        faults.append(f"{name}: notified {notified}, not {expected}")
    rest = iter(said)
    for words in SAID.get(name, []):
        if not any(s.strip() == words for s in rest):
            faults.append(f"{name}: '{words}' was not said (in its place)")
            break
if faults:
    print("Orca heard otherwise:")
    print("\n".join("  " + f for f in faults))
    sys.exit(1)
CHECK
}
if [ $# -ge 3 ]; then
    check "$3" || exit 1
else
    # minutes of keys at a person's pace: run by hand (twice at once passes too), not in CI
    [ "${CI:-}" = true ] && { echo "skipped: CI=true (run it by hand: see the README)"; exit 77; }
    for tool in orca Xvfb openbox xdotool xprop dbus-run-session python3; do
        command -v "$tool" > /dev/null || { echo "skipped: no $tool"; exit 77; }
    done
    transcript=$(mktemp)
    trap 'rm -f "$transcript"' EXIT
    # The keys go through Orca, which takes them late when it is busy: a run that lost
    # one (the transcript then stops making sense) is run once more.
    bash "$source_dir/tools/orca-transcript.sh" "$program" > "$transcript"
    if ! check "$transcript"; then
        echo "once more:"
        bash "$source_dir/tools/orca-transcript.sh" "$program" > "$transcript"
        check "$transcript" || exit 1
    fi
fi
echo "every result heard once, and every window heard"
