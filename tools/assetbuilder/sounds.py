"""Sound recipes: speech from espeak-ng, effects and music from sox, every
result encoded to MP3 by lame. A recipe is one entry of assets/sound/sounds.json:

  {"file": "sound/default/sound/pong.mp3", "say": "碰"}
  {"file": "button.mp3", "synth": "synth 0.05 sine 1400 fade 0 0.05 0.04"}
  {"file": "hall_bg.mp3", "music": {"beat": 0.5, "layers": [...]}, "bitrate": 96}

A music layer is {"instrument": "pluck", "notes": "E4 G4*2 - A4/2", "volume": 0.6}:
one beat per note, *n or /n to lengthen or shorten, "-" for a rest.
"""

import os
import plistlib
import re
import shlex

RATE = "44100"
# The table's fixed phrases; each phrase with a file name gets a voice line.
PHRASE_LIST = "commonlanguage_01_config.plist"
NOTE = re.compile(r"^(-|[A-G][#b]?\d)(?:([*/])(\d+(?:\.\d+)?))?$")


def _note_segments(notes, beat, instrument):
    """The sox synth chain (segments joined by ':') of one layer, and its
    length in seconds; None when a note cannot be read."""
    segments, total = [], 0.0
    for token in notes.split():
        m = NOTE.match(token)
        if not m:
            return None
        pitch, op, factor = m.groups()
        length = beat
        if op == "*":
            length *= float(factor)
        elif op == "/":
            length /= float(factor)
        total += length
        if pitch == "-":
            segments.append(["synth", f"{length:.4f}", "sine", "0", "vol", "0"])
        else:
            release = max(0.01, length * 0.85)
            segments.append(["synth", f"{length:.4f}", instrument, pitch, "fade", "0", f"{length:.4f}",
                             f"{release:.4f}"])
    chain = []
    for i, seg in enumerate(segments):
        if i:
            chain.append(":")
        chain += seg
    return chain, total


def commands(recipe, speech, wav, tmp_prefix):
    """The commands that make the recipe's WAV file, or (None, reason)."""
    base = ["-r", RATE, "-c", "1"]
    if "say" in recipe:
        raw = tmp_prefix + ".speech.wav"
        # The text goes through a file: a phrase from a data file must never be
        # read as an option of the speech program.
        text_file = tmp_prefix + ".txt"
        with open(text_file, "w", encoding="utf-8") as f:
            f.write(recipe["say"])
        say = ["espeak-ng", "-v", recipe.get("voice", speech.get("voice", "cmn")),
               "-s", str(recipe.get("speed", speech.get("speed", 150))),
               "-p", str(recipe.get("pitch", speech.get("pitch", 50))), "-w", raw, "-f", text_file]
        # Announcements follow the move at once: the speech program's leading
        # and trailing silence is cut.
        shape = ["sox", raw] + base + [wav, "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02",
                                       "0.5%", "reverse", "norm", "-1", "pad", "0.02", "0.08"]
        return [say, shape], None
    if "synth" in recipe:
        # A chain of segments (":") takes effects per segment, so the level is
        # set in a pass over the whole sound.
        raw = tmp_prefix + ".synth.wav"
        level = str(recipe.get("level", -3))
        return [["sox", "-n"] + base + [raw] + shlex.split(recipe["synth"]), ["sox", raw, wav, "norm", level]], None
    if "music" in recipe:
        music = recipe["music"]
        beat = float(music.get("beat", 0.5))
        cmds, layer_files = [], []
        for i, layer in enumerate(music.get("layers", [])):
            parsed = _note_segments(layer.get("notes", ""), beat, layer.get("instrument", "pluck"))
            if parsed is None:
                return None, f"layer {i + 1} has a note it cannot read"
            chain, _ = parsed
            path = f"{tmp_prefix}.layer{i}.wav"
            cmds.append(["sox", "-n"] + base + [path] + chain + ["vol", str(layer.get("volume", 0.5))])
            layer_files.append(path)
        if not layer_files:
            return None, "music without layers"
        mix = ["sox"] + (["-m"] if len(layer_files) > 1 else []) + layer_files + base + [wav]
        mix += shlex.split(music.get("effects", "")) + ["norm", "-2"]
        cmds.append(mix)
        return cmds, None
    return None, "no say, synth or music"


def encode_command(recipe, wav, mp3):
    bitrate = str(recipe.get("bitrate", 64))
    return ["lame", "--quiet", "-m", "m", "-b", bitrate, "--noreplaygain", wav, mp3]


def phrase_recipes(plist_path):
    """Voice lines for the table's fixed phrases: one recipe per phrase of the
    phrase list that names a file, spoken from its text."""
    try:
        with open(plist_path, "rb") as f:
            root = plistlib.load(f)
    except (OSError, ValueError, plistlib.InvalidFileException) as err:
        return [], f"cannot read {os.path.basename(plist_path)}: {err}"
    items = root.get("datas") if isinstance(root, dict) else None
    recipes, refused = [], []
    for item in items if isinstance(items, list) else []:
        if not isinstance(item, dict):
            continue
        name, content = item.get("name"), item.get("content")
        if not (isinstance(name, str) and isinstance(content, str) and content.strip()):
            continue
        if not _safe_file_name(name):
            refused.append(name)
            continue
        recipes.append({"file": f"sound/default/voice/{name}", "say": content})
    if refused:
        return recipes, f"{os.path.basename(plist_path)}: phrase names that are not plain mp3 file names skipped: {refused!r}"
    return recipes, None


def _safe_file_name(name):
    """A phrase's name becomes a file name: one plain .mp3 component only."""
    return (name.endswith(".mp3") and len(name) > 4 and "/" not in name and "\\" not in name
            and not name.startswith(".") and "\0" not in name)
