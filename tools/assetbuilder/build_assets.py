#!/usr/bin/env python3
"""Builds the game's packaged art and sound from the sources under assets/.

  art/sheets/<sheet>/<frame>.svg  ->  <sheet>.png + <sheet>.plist (frame "<frame>.png")
  art/packs/<pack>/<frame>.svg    ->  <pack>.pvr.ccz + <pack>.plist (a sheet whose
                                      texture is a PVR file, RGBA8888 unless the
                                      pack's format.txt says RGBA4444)
  art/pictures/<name>.svg         ->  <name>.png
  art/pictures/<name>.jpg.svg     ->  <name>.jpg
  particles/<name>.json           ->  <name>.plist
  sound/sounds.json               ->  the .mp3 files it names
  config/... and ./*.json         ->  copied as they are

Every result lands in the output folder (the build's assets/, first on the
engine's search path); contact sheets of every sprite sheet go to its
contact/ folder. Outputs whose inputs did not change are kept, so a rebuild
after one edit redoes only that picture or sound. Exits 1 when any output
could not be made, after making all the others.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import threading

import buildjobs
import pngfile
import plistfile
import pvrfile
import sheets
import sounds

HERE = os.path.dirname(os.path.abspath(__file__))
CONTACT_DIR = "contact"
# The resource lookup takes a sound of the default dialect pack from the
# writable folder's sound/default/ and otherwise resolves the bare name in the
# packaged assets; the packaged pack is therefore also reachable by its bare
# names (hard links, no second copy in the build tree).
DEFAULT_PACK_FOLDERS = ("sound/default/sound/", "sound/default/voice/")


def _builder_digest():
    """Any change to the builder itself makes every output stale."""
    h = hashlib.sha256()
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py"):
            with open(os.path.join(HERE, name), "rb") as f:
                h.update(name.encode() + b"\0" + f.read())
    return h.hexdigest()


BUILDER_DIGEST = _builder_digest()


def digest_of(*parts):
    h = hashlib.sha256(BUILDER_DIGEST.encode())
    for part in parts:
        h.update(b"\0")
        h.update(part if isinstance(part, bytes) else str(part).encode())
    return h.hexdigest()


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class Build:
    def __init__(self, source, out, work, jobs):
        self.source, self.out, self.work, self.jobs = source, out, work, jobs
        self.failures = []
        self.outputs = set()
        self.made = 0
        self.kept = 0
        self.lock = threading.Lock()

    # -- bookkeeping -------------------------------------------------------

    def warn(self, message):
        with self.lock:
            print(f"Warning: assetbuilder: {message}", file=sys.stderr)

    def fail(self, output, reason):
        with self.lock:
            self.failures.append(output)
        self.warn(f"{output}: {reason}")

    def claim(self, rel):
        """Registers an output; two sources making one file is a source error."""
        with self.lock:
            if rel in self.outputs:
                return False
            self.outputs.add(rel)
            return True

    def _stamp_path(self, rel):
        return os.path.join(self.work, "stamps", rel + ".sha256")

    def fresh(self, rel, digest, path):
        try:
            with open(self._stamp_path(rel), encoding="ascii") as f:
                same = f.read().strip() == digest
        except OSError:
            return False
        if same and os.path.exists(path):
            with self.lock:
                self.kept += 1
            return True
        return False

    def stamp(self, rel, digest):
        path = self._stamp_path(rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="ascii") as f:
            f.write(digest + "\n")
        with self.lock:
            self.made += 1

    def run(self, output, cmd):
        """Runs one tool; a failure is reported with the tool's first error line."""
        try:
            done = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
        except (OSError, subprocess.TimeoutExpired) as err:
            self.fail(output, f"{os.path.basename(cmd[0])} did not run: {err}")
            return False
        if done.returncode != 0:
            line = (done.stderr.strip().splitlines() or ["no message"])[0]
            self.fail(output, f"{os.path.basename(cmd[0])} failed: {line}")
            return False
        return True

    def out_path(self, rel):
        path = os.path.join(self.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def work_path(self, *parts):
        path = os.path.join(self.work, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    # -- art -------------------------------------------------------------------

    def render(self, output, svg_path, png_path):
        tmp = png_path + ".tmp"
        if not self.run(output, ["rsvg-convert", "-f", "png", "-o", tmp, svg_path]):
            return False
        os.replace(tmp, png_path)
        return True

    def render_frame(self, sheet, svg_path, names):
        """One frame to PNG in the work folder; returns (frame name, size,
        PNG path) or None. `names` maps source files to frame names that are
        not their own."""
        file_name = os.path.basename(svg_path)
        frame = names.get(file_name, os.path.splitext(file_name)[0] + ".png")
        label = f"{sheet}.plist/{frame}"
        text = read_bytes(svg_path)
        size = sheets.svg_size(text.decode("utf-8", "replace"))
        if size is None:
            self.fail(label, "the SVG root needs whole-number width and height")
            return None
        png = self.work_path("frames", sheet, frame)
        rel = f"frames/{sheet}/{frame}"
        digest = digest_of(text)
        if not self.fresh(rel, digest, png):
            if not self.render(label, svg_path, png):
                return None
            self.stamp(rel, digest)
        if pngfile.size_of(png) != size:
            self.fail(label, f"rendered at {pngfile.size_of(png)} instead of {size}")
            return None
        return frame, size, png

    def build_sheet(self, sheet, frames, pixel_format=None):
        """frames: [(name, size, png path)] -> texture, property list and
        contact sheet. With a pixel format the texture is the PVR file of an
        animation pack instead of a PNG."""
        texture = f"{sheet}.pvr.ccz" if pixel_format else f"{sheet}.png"
        plist = f"{sheet}.plist"
        if not (self.claim(texture) and self.claim(plist)):
            self.fail(plist, "made by two sources")
            return
        sizes = {name: size for name, size, _ in frames}
        pngs = {name: read_bytes(path) for name, _, path in frames}
        order = self.contact_order(sheet)
        digest = digest_of(*(f"{n}:{hashlib.sha256(pngs[n]).hexdigest()}" for n in sorted(pngs)), *order,
                           pixel_format or "png")
        contact_rel = f"{CONTACT_DIR}/{sheet}.png"
        texture_path, plist_path = self.out_path(texture), self.out_path(plist)
        contact_path = self.out_path(contact_rel)
        with self.lock:
            self.outputs.add(contact_rel)
        if os.path.exists(texture_path) and os.path.exists(contact_path) and self.fresh(plist, digest, plist_path):
            return
        places, texture_size = sheets.pack(sizes)
        layout = self.work_path("sheets", f"{sheet}.svg")
        with open(layout, "w", encoding="utf-8") as f:
            f.write(sheets.layout_svg(texture_size, places, sizes, pngs))
        contact = self.work_path("sheets", f"{sheet}.contact.svg")
        with open(contact, "w", encoding="utf-8") as f:
            f.write(sheets.contact_svg(plist, sizes, pngs, order))
        rendered = self.work_path("sheets", f"{sheet}.png") if pixel_format else texture_path
        if not (self.render(texture, layout, rendered) and self.render(contact_rel, contact, contact_path)):
            return
        if pixel_format and not self.encode_pvr(texture, rendered, texture_path, pixel_format):
            return
        plistfile.write(plist_path, sheets.plist_root(texture, places, sizes))
        self.stamp(plist, digest)

    def encode_pvr(self, rel, png, path, pixel_format):
        picture = pngfile.read_rgba(png)
        if picture is None:
            self.fail(rel, "rsvg-convert wrote a PNG the PVR step cannot read")
            return False
        width, height, rgba = picture
        payload = pvrfile.pvr(width, height, pvrfile.premultiply(rgba), pixel_format)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(pvrfile.ccz(payload))
        os.replace(tmp, path)
        return True

    def pack_format(self, pack):
        """The pack's pixel format: the first line of its format.txt, else
        RGBA8888."""
        lines = self.sheet_lines(pack, "format.txt", kind="packs")
        chosen = lines[0] if lines else "RGBA8888"
        if chosen not in pvrfile.FORMATS:
            self.warn(f"{pack}/format.txt: \"{chosen}\" is not one of {', '.join(pvrfile.FORMATS)}; RGBA8888")
            return "RGBA8888"
        return chosen

    def sheet_lines(self, sheet, name, kind="sheets"):
        """The non-blank lines of one of the sheet's (or pack's) list files,
        stripped; none when it has no such file."""
        path = os.path.join(self.source, "art", kind, sheet, name)
        try:
            with open(path, encoding="utf-8") as f:
                return [line.strip() for line in f if line.strip()]
        except OSError:
            return []

    def contact_order(self, sheet):
        """Frame names in the order the sheet's order.txt gives, for a contact
        sheet that reads like the game's own order (the tiles by code)."""
        return self.sheet_lines(sheet, "order.txt")

    def frame_names(self, sheet):
        """Source file -> frame name, from the sheet's names.txt ("<file>.svg
        <frame>.png" a line), for frames whose game name is not their file's."""
        names = {}
        for line in self.sheet_lines(sheet, "names.txt"):
            parts = line.split()
            if len(parts) != 2 or not parts[0].endswith(".svg") or not parts[1].endswith(".png"):
                self.warn(f"{sheet}/names.txt: \"{line}\" is not \"<file>.svg <frame>.png\"; skipped")
                continue
            names[parts[0]] = parts[1]
        return names

    def build_picture(self, svg_path):
        """Returns (picture name, a PNG of it) for the contact sheet, or None."""
        base = os.path.basename(svg_path)[: -len(".svg")]
        rel = base if base.endswith((".png", ".jpg")) else base + ".png"
        if not self.claim(rel):
            self.fail(rel, "made by two sources")
            return None
        path = self.out_path(rel)
        png = path if rel.endswith(".png") else self.work_path("pictures", rel + ".png")
        digest = digest_of(read_bytes(svg_path))
        if self.fresh(rel, digest, path) and os.path.exists(png):
            return rel, png
        if not self.render(rel, svg_path, png):
            return None
        if rel.endswith(".jpg") and not self.encode_jpeg(rel, png, path):
            return None
        self.stamp(rel, digest)
        return rel, png

    def encode_jpeg(self, rel, png, path):
        picture = pngfile.read_rgb(png)
        if picture is None:
            self.fail(rel, "rsvg-convert wrote a PNG the JPEG step cannot read")
            return False
        ppm = self.work_path("pictures", rel + ".ppm")
        pngfile.write_ppm(ppm, *picture)
        tmp = path + ".tmp"
        if not self.run(rel, ["cjpeg", "-quality", "88", "-optimize", "-outfile", tmp, ppm]):
            return False
        os.replace(tmp, path)
        return True

    def build_picture_contact(self, pictures):
        """One contact sheet of the single pictures, at their own sizes."""
        rel = f"{CONTACT_DIR}/pictures.png"
        with self.lock:
            self.outputs.add(rel)
        sizes = {name: pngfile.size_of(png) for name, png in pictures}
        pngs = {name: read_bytes(png) for name, png in pictures}
        path = self.out_path(rel)
        digest = digest_of(*(f"{n}:{hashlib.sha256(pngs[n]).hexdigest()}" for n in sorted(pngs)))
        if self.fresh(rel, digest, path):
            return
        layout = self.work_path("sheets", "pictures.contact.svg")
        with open(layout, "w", encoding="utf-8") as f:
            f.write(sheets.contact_svg("pictures", sizes, pngs))
        if self.render(rel, layout, path):
            self.stamp(rel, digest)

    # -- particles, sounds, configuration ---------------------------------------

    def build_particle(self, json_path):
        rel = os.path.splitext(os.path.basename(json_path))[0] + ".plist"
        if not self.claim(rel):
            self.fail(rel, "made by two sources")
            return
        text = read_bytes(json_path)
        try:
            root = json.loads(text)
        except ValueError as err:
            self.fail(rel, f"the source is not JSON: {err}")
            return
        if not isinstance(root, dict):
            self.fail(rel, "the source must be one JSON object")
            return
        path = self.out_path(rel)
        digest = digest_of(text)
        if not self.fresh(rel, digest, path):
            plistfile.write(path, root)
            self.stamp(rel, digest)

    def build_sound(self, recipe, speech):
        rel = recipe.get("file")
        if not isinstance(rel, str) or not rel.endswith(".mp3") or rel.startswith("/") or ".." in rel.split("/"):
            self.fail(str(rel), "a sound needs a relative .mp3 file name inside the assets")
            return
        alias = next((rel[len(f):] for f in DEFAULT_PACK_FOLDERS if rel.startswith(f)), None)
        if not self.claim(rel) or (alias and not self.claim(alias)):
            self.fail(rel, "made by two sources")
            return
        path = self.out_path(rel)
        if self.make_sound(rel, path, recipe, speech) and alias:
            self.link(alias, path)

    def link(self, rel, target):
        path = self.out_path(rel)
        try:
            if os.path.exists(path) and os.path.samefile(path, target):
                return
            tmp = path + ".tmp"
            if os.path.lexists(tmp):
                os.remove(tmp)
            try:
                os.link(target, tmp)
            except OSError:
                shutil.copyfile(target, tmp)
            os.replace(tmp, path)
        except OSError as err:
            self.fail(rel, f"cannot place beside the pack: {err}")

    def make_sound(self, rel, path, recipe, speech):
        """True when the sound is there, made now or kept from before."""
        digest = digest_of(json.dumps(recipe, sort_keys=True, ensure_ascii=False), json.dumps(speech, sort_keys=True))
        if self.fresh(rel, digest, path):
            return True
        prefix = self.work_path("sounds", rel)
        wav = prefix + ".wav"
        cmds, reason = sounds.commands(recipe, speech, wav, prefix)
        if cmds is None:
            self.fail(rel, reason)
            return False
        for cmd in cmds:
            if not self.run(rel, cmd):
                return False
        tmp = path + ".tmp"
        if not self.run(rel, sounds.encode_command(recipe, wav, tmp)):
            return False
        os.replace(tmp, path)
        self.stamp(rel, digest)
        return True

    def copy_config(self, path, rel):
        if not self.claim(rel):
            self.fail(rel, "made by two sources")
            return
        target = self.out_path(rel)
        digest = digest_of(read_bytes(path))
        if not self.fresh(rel, digest, target):
            shutil.copyfile(path, target)
            self.stamp(rel, digest)

    # -- the whole run ------------------------------------------------------------

    def sound_recipes(self):
        path = os.path.join(self.source, "sound", "sounds.json")
        try:
            with open(path, encoding="utf-8") as f:
                book = json.load(f)
        except (OSError, ValueError) as err:
            self.fail("sound/sounds.json", f"cannot read: {err}")
            return [], {}
        recipes = [r for r in book.get("sounds", []) if isinstance(r, dict)]
        for phrases in (os.path.join(self.source, "config", sounds.PHRASE_LIST),
                        os.path.join(self.source, sounds.PHRASE_LIST)):
            if os.path.exists(phrases):
                extra, problem = sounds.phrase_recipes(phrases)
                if problem:
                    self.warn(problem)
                recipes += extra
                break
        return recipes, book.get("speech", {})

    def config_files(self):
        """Configuration and settings files, packaged as they are: everything
        under config/, and the JSON and property-list files beside the
        sources (the deployment settings)."""
        for name in sorted(os.listdir(self.source)):
            path = os.path.join(self.source, name)
            if os.path.isfile(path) and name.endswith((".json", ".plist")):
                yield path, name
        root = os.path.join(self.source, "config")
        for folder, _, files in os.walk(root):
            for name in sorted(files):
                path = os.path.join(folder, name)
                yield path, os.path.relpath(path, root).replace(os.sep, "/")

    def sheet_sources(self, kind="sheets"):
        """{sheet: its SVG frames} of art/sheets/, or of art/packs/."""
        root = os.path.join(self.source, "art", kind)
        if not os.path.isdir(root):
            return {}
        return {sheet: sorted(os.path.join(root, sheet, n) for n in os.listdir(os.path.join(root, sheet))
                              if n.endswith(".svg"))
                for sheet in sorted(os.listdir(root)) if os.path.isdir(os.path.join(root, sheet))}

    def listed(self, *parts, suffix):
        folder = os.path.join(self.source, *parts)
        if not os.path.isdir(folder):
            return []
        return sorted(os.path.join(folder, n) for n in os.listdir(folder) if n.endswith(suffix))

    def build(self):
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.jobs) as pool:
            recipes, speech = self.sound_recipes()
            # Longest first: the music loops overlap with all the pictures.
            later = [pool.submit(self.build_sound, r, speech) for r in sorted(recipes, key=lambda r: "music" not in r)]
            later += [pool.submit(self.build_particle, p) for p in self.listed("particles", suffix=".json")]
            picture_jobs = [pool.submit(self.build_picture, p) for p in self.listed("art", "pictures", suffix=".svg")]
            later += [pool.submit(self.copy_config, p, rel) for p, rel in self.config_files()]
            frame_jobs, formats = {}, {}
            for sheet, paths in self.sheet_sources().items():
                names = self.frame_names(sheet)
                frame_jobs[sheet] = [pool.submit(self.render_frame, sheet, p, names) for p in paths]
            for pack, paths in self.sheet_sources("packs").items():
                formats[pack] = self.pack_format(pack)
                frame_jobs[pack] = [pool.submit(self.render_frame, pack, p, {}) for p in paths]
            seen_frames = {}
            for sheet, jobs in frame_jobs.items():
                frames = [f.result() for f in jobs]
                if None in frames:
                    self.fail(f"{sheet}.plist", "not made: a frame failed")
                    continue
                for name, _, _ in frames:
                    if name in seen_frames:
                        self.warn(f"frame {name} is in both {seen_frames[name]} and {sheet}; the later sheet loaded wins")
                    seen_frames[name] = sheet
                later.append(pool.submit(self.build_sheet, sheet, frames, formats.get(sheet)))
            pictures = [f.result() for f in picture_jobs]
            if pictures and None not in pictures:
                later.append(pool.submit(self.build_picture_contact, pictures))
            for f in later:
                f.result()
        self.remove_stale()

    def remove_stale(self):
        """Drops outputs of sources that are gone, so that the coverage check
        never counts a file that no source makes any more."""
        manifest = os.path.join(self.work, "outputs.txt")
        try:
            with open(manifest, encoding="utf-8") as f:
                before = {line.strip() for line in f if line.strip()}
        except OSError:
            before = set()
        for rel in sorted(before - self.outputs):
            path = os.path.join(self.out, rel)
            if os.path.isfile(path):
                os.remove(path)
        os.makedirs(self.work, exist_ok=True)
        with open(manifest, "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(self.outputs)) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the assets/ source folder")
    parser.add_argument("--out", required=True, help="where the packaged assets go")
    parser.add_argument("--work", required=True, help="intermediate files and stamps")
    parser.add_argument("--jobs", type=int, default=None,
                        help="parallel jobs (default: the job count of the build that runs it)")
    parser.add_argument("--stamp", help="file touched after a run without failures")
    args = parser.parse_args()

    build = Build(os.path.abspath(args.source), os.path.abspath(args.out), os.path.abspath(args.work),
                  max(1, args.jobs or buildjobs.build_job_count()))
    build.build()
    print(f"assetbuilder: {len(build.outputs)} outputs ({build.made} made, {build.kept} unchanged) "
          f"in {build.out}; contact sheets in {os.path.join(build.out, CONTACT_DIR)}")
    if build.failures:
        print(f"assetbuilder: {len(build.failures)} outputs failed", file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="ascii") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
