"""Reads what Quarn Lab saves: a preset file (the plug-in's state block) and
the stand-alone app's settings file (the same block in JUCE's own base-64
form), as the window tests check them."""

import base64
import struct
import xml.etree.ElementTree as ElementTree

STATE_MAGIC = 0x21324356
STEPS_PER_BLOCK = 16
RECORD_BYTES = 8
MS_OFFSET = 45


class State:
    def __init__(self, root):
        self.root = root
        self.sequence = root.find("Sequence")
        self.params = {}
        controls = root.find("Controls")
        for param in controls if controls is not None else []:
            self.params[param.get("id")] = float(param.get("value"))
        # (track, position) -> step fields, for every stored step
        self.steps = {}
        for page in self.sequence.findall("Page"):
            block = int(page.get("b"))
            records = base64.b64decode(page.get("events"))
            for i in range(0, len(records) - RECORD_BYTES + 1, RECORD_BYTES):
                track, index, vel, chance, ms, repeat, pitch, length = records[i : i + RECORD_BYTES]
                on = index >= STEPS_PER_BLOCK
                position = block * STEPS_PER_BLOCK + index % STEPS_PER_BLOCK
                self.steps[(track, position)] = {
                    "on": on,
                    "vel": vel,
                    "chance": chance,
                    "ms": ms - MS_OFFSET,
                    "repeat": repeat,
                    "pitch": pitch,
                    "len": length,
                }

    def attribute(self, name, default=None):
        return self.sequence.get(name, default)

    @property
    def program(self):
        return int(self.attribute("program", "0"))

    @property
    def tracks(self):
        return int(self.attribute("tracks", "0"))

    def step_on(self, track, position):
        step = self.steps.get((track, position))
        return step is not None and step["on"]

    def velocity(self, track, position):
        step = self.steps.get((track, position))
        return step["vel"] if step is not None else None


def read_block(data):
    if len(data) < 8:
        raise ValueError("state block too short")
    magic, length = struct.unpack_from("<II", data, 0)
    if magic != STATE_MAGIC:
        raise ValueError("not a state block")
    text = data[8 : 8 + length].rstrip(b"\0").decode("utf-8")
    root = ElementTree.fromstring(text)
    if root.tag != "QuarnLab":
        raise ValueError("not a Quarn Lab state: " + root.tag)
    return State(root)


def read_preset(path):
    with open(path, "rb") as f:
        return read_block(f.read())


# JUCE's MemoryBlock::toBase64Encoding: "<size>." and then six bits per
# character from this table, taken from the bytes least significant bit first.
_JUCE_TABLE = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"


def decode_juce_base64(text):
    size_text, _, chars = text.partition(".")
    size = int(size_text)
    out = bytearray(size)
    bit = 0
    for ch in chars:
        value = _JUCE_TABLE.index(ch)
        for j in range(6):
            if bit >= size * 8:
                break
            if value & (1 << j):
                out[bit >> 3] |= 1 << (bit & 7)
            bit += 1
    return bytes(out)


def read_settings_state(path):
    """The state the stand-alone app kept when it quit."""
    root = ElementTree.parse(path).getroot()
    for value in root.iter("VALUE"):
        if value.get("name") == "filterState":
            return read_block(decode_juce_base64(value.get("val")))
    raise ValueError("no saved state in " + path)
