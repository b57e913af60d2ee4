"""Bakes the recipes and scores in SOURCES to Ogg files in OUTPUT. Only what has changed is rendered again."""

import argparse
import hashlib
import os
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import effects
import midi
import music
import sox


def read_sounds(sources):
    """Tracks come first, since they take longest."""
    return music.read(sources / "music") + effects.read(sources / "effects")


def baked_path(output, sound):
    return output / sound.folder / f"{sound.name}.ogg"


def _cached_path(cache, sound):
    modules = (sox, midi, sys.modules[type(sound).__module__])
    code = b"".join(Path(module.__file__).read_bytes() for module in modules)
    return cache / f"{sound.name}-{hashlib.sha256(code + sound.fingerprint.encode()).hexdigest()[:20]}.ogg"


def _replace(path, write):
    """Other builds may share the folder, so a file appears whole or not at all."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=path.parent) as folder:
        draft = Path(folder) / path.name
        write(draft)
        draft.replace(path)


def _render(sound, path):
    samples = sox.level(sound.render(), sound.channels, sound.window, sound.target)
    _replace(path, lambda draft: sox.encode(samples, sound.channels, draft))


def _install(data, path):
    if not path.exists() or path.read_bytes() != data:
        _replace(path, lambda draft: draft.write_bytes(data))


def bake(sources, output, cache):
    cached = {baked_path(output, sound): (sound, _cached_path(cache, sound)) for sound in read_sounds(sources)}
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(_render, sound, path) for sound, path in cached.values() if not path.exists()]
    if faults := [str(job.exception()) for job in jobs if job.exception()]:
        raise sox.BakeError("\n".join(faults))
    for target, (_, path) in cached.items():
        _install(path.read_bytes(), target)
    for stale in set(output.glob("*/*.ogg")) - set(cached):
        stale.unlink()
    print(f"{len(cached)} sounds, {len(jobs)} rendered")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()
    cache = Path(os.environ.get("POMBLE_BAKE_CACHE") or "bake-cache") / "audio"
    try:
        bake(arguments.sources, arguments.output, cache)
    except sox.BakeError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
