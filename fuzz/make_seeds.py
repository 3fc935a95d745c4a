#!/usr/bin/env python3
"""Writes the seed corpora of fuzz_document and fuzz_clone_commands.

Usage: fuzz/make_seeds.py PATH/TO/pr-k7t-cli

The factory data of each variant (from the command-line tool's `new`) is the memory the
scripted transceiver sends; the seeds cover every exchange and its failures, and every
file form the document opens or refuses. Input layouts are described at the top of each
fuzz target.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
MODEL, REVISION = 0x2320, 1
VARIANTS = ["USA", "UK", "FRANCE", "HOLLAND"]


def frame(*parts):
    body = b"".join(bytes(p) if not isinstance(p, bytes) else p for p in parts)
    return b"\xfe\xfe" + body + b"\xfd"


def info_reply(destination, model=MODEL, revision=REVISION, flags=0, block=None):
    if block is None:
        block = b"OZ-K7T SEED     " + bytes([destination, flags])
    return frame([0xEF, 0xEE, 0xE1, model >> 8, model & 0xFF, revision >> 8, revision & 0xFF], block)


def data_frame(line, corrupt=False):
    raw = bytes.fromhex(line)
    checksum = (-sum(raw)) & 0xFF
    if corrupt:
        checksum ^= 0x01
    return frame([0xEF, 0xEE, 0xE4], line.encode() + b"%02X" % checksum)


END = frame([0xEF, 0xEE, 0xE5], b"Ozra Inc.")
WRITE_OK = frame([0xEF, 0xEE, 0xE6, 0x00])
WRITE_FAILED = frame([0xEF, 0xEE, 0xE6, 0x01])


def chunk(data, delay=1):
    out = b""
    while True:  # longer than a chunk holds: split, the rest at once
        out += bytes([delay, min(len(data), 255)]) + data[:255]
        data = data[255:]
        delay = 0
        if not data:
            return out


def data_lines(text):
    lines = text.replace("\r", "").split("\n")
    return [l for l in lines[1:] if l and not l.startswith("#")]


def commands_seed(flags, chunks, cancel_at=0):
    return bytes([flags, cancel_at]) + b"".join(chunks)


INFO, READ, WRITE, READ_WRITE = 0, 1, 2, 3
NO_ECHO, PORT_FAILS, HANG_UP, YES, EDITED, MAKER = 0x04, 0x08, 0x10, 0x20, 0x40, 0x80


def read_chunks(lines, corrupt_at=-1, lower=False, end=END, stop_at=None):
    out = []
    for i, line in enumerate(lines[:stop_at]):
        f = data_frame(line, corrupt=(i == corrupt_at))
        if lower:
            f = f.lower()
        out.append(chunk(f, delay=0 if i else 1))
    if stop_at is None:
        out.append(chunk(end, 0))
    return out


def write_seeds(directory, seeds):
    os.makedirs(directory, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)


def main():
    cli = sys.argv[1]
    images = {}
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, XDG_CONFIG_HOME=tmp, TMPDIR=tmp)
        for v in VARIANTS:
            path = os.path.join(tmp, v + ".zcf")
            subprocess.run([cli, "new", "--variant", v, "-o", path], check=True, env=env)
            with open(path, "rb") as f:
                images[v] = f.read()

    usa = data_lines(images["USA"].decode())
    seeds = {
        "info_ok": commands_seed(INFO, [chunk(info_reply(0))]),
        "info_flags": commands_seed(INFO, [chunk(info_reply(3, flags=0x07))]),
        "info_short_block": commands_seed(INFO, [chunk(info_reply(0, block=b"OZ"))]),
        "info_wrong_model": commands_seed(INFO, [chunk(info_reply(0, model=0x2321))]),
        "info_wrong_revision": commands_seed(INFO, [chunk(info_reply(0, revision=2))]),
        "info_f0_byte": commands_seed(INFO, [chunk(info_reply(0, block=b"OZ\xf0"))]),
        "info_silent": commands_seed(INFO, []),
        "info_no_echo": commands_seed(INFO | NO_ECHO, []),
        "info_port_fails": commands_seed(INFO | PORT_FAILS, []),
        "info_pulled": commands_seed(INFO | HANG_UP, []),
        "info_late": commands_seed(INFO, [chunk(info_reply(0), delay=140)]),
        "read_declined_edits": commands_seed(READ | EDITED, [chunk(info_reply(0))] + read_chunks(usa)),
        "read_bad_checksum": commands_seed(READ | YES, [chunk(info_reply(0))] + read_chunks(usa, corrupt_at=7)),
        "read_lower_case": commands_seed(READ | YES, [chunk(info_reply(0))] + read_chunks(usa, lower=True)),
        "read_bad_end": commands_seed(READ | YES, [chunk(info_reply(0))] +
                                      read_chunks(usa, end=frame([0xEF, 0xEE, 0xE5], b"Ozra Inc!"))),
        "read_pulled": commands_seed(READ | YES | HANG_UP, [chunk(info_reply(0))] + read_chunks(usa, stop_at=100)),
        "read_silent": commands_seed(READ | YES, [chunk(info_reply(0))] + read_chunks(usa, stop_at=40)),
        "read_cancelled": commands_seed(READ | YES, [chunk(info_reply(0))] + read_chunks(usa), cancel_at=20),
        "read_wrong_model": commands_seed(READ | YES, [chunk(info_reply(0, model=0x2330))] + read_chunks(usa)),
        "read_partial_memory": commands_seed(READ | YES, [chunk(info_reply(0))] + read_chunks(usa[:16])),
        "write_ok": commands_seed(WRITE | YES, [chunk(info_reply(0)), chunk(WRITE_OK)]),
        "write_failed": commands_seed(WRITE | YES, [chunk(info_reply(0)), chunk(WRITE_FAILED)]),
        "write_silent": commands_seed(WRITE | YES, [chunk(info_reply(0))]),
        "write_declined": commands_seed(WRITE, [chunk(info_reply(0)), chunk(WRITE_OK)]),
        "write_maker_reserve": commands_seed(WRITE | YES | MAKER, [chunk(info_reply(0)), chunk(WRITE_OK)]),
        "write_early_result": commands_seed(WRITE | YES, [chunk(info_reply(0) + WRITE_OK)]),
        "write_pulled": commands_seed(WRITE | YES | HANG_UP, [chunk(info_reply(0))]),
    }
    for i, v in enumerate(VARIANTS):
        lines = data_lines(images[v].decode())
        seeds["read_ok_" + v.lower()] = commands_seed(READ | YES, [chunk(info_reply(i))] + read_chunks(lines))
        seeds["read_write_" + v.lower()] = commands_seed(
            READ_WRITE | YES, [chunk(info_reply(i))] + read_chunks(lines) + [chunk(info_reply(i)), chunk(WRITE_OK)])
    write_seeds(os.path.join(HERE, "seeds", "fuzz_clone_commands"), seeds)

    files = {
        "empty.zcf": b"",
        "wrong_model.zcf": b"23210001\r\n#\r\n",
        "wrong_revision.zcf": b"23200002\r\n#\r\n",
        "header_only.zcf": b"23200001\r\n#COMMENT\r\n",
        "one_line_lf.zcf": b"23200001\n#\n0000100102030405060708090a0b0c0d0e0f10\n",
        "binary.zcf": b"\x7fELF\x02\x01\x01\x00" + bytes(range(256)),
        # A line over 0x3B0-0x3BF: the memory channel byte (0x3BD) is read, but a save
        # stores 0 there.
        "memory_channel.zcf": b"23200001\n#\n03b01000010304005607080010203040506f10\n",
    }
    for v in VARIANTS:
        files["factory_%s.zcf" % v.lower()] = images[v]
    usa_text = images["USA"]
    files["truncated.zcf"] = usa_text[: len(usa_text) // 2]
    files["overflow.zcf"] = usa_text + b"0FF8100102030405060708090A0B0C0D0E0F10\r\n"
    write_seeds(os.path.join(HERE, "seeds", "fuzz_document"), files)


if __name__ == "__main__":
    main()
