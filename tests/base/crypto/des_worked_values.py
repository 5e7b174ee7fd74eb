#!/usr/bin/env python3
# The DES cipher object's pinned values (des_test.cpp, cipher_text_test.cpp), worked outside
# the module: its key folding and unit steps written out here, every DES pass one block through
# the openssl command line (`openssl enc -des-ecb`, legacy provider). Prints, for each key text
# and mode, the derived key and the test pattern of 48 bytes enciphered, then "abc" as the
# text routine enciphers it (with its terminator, zero-padded to the unit).
import subprocess

INITIAL = bytes.fromhex("0123456789ABCDEFFEDCBA987654321089ABCDEF01234567")


def des(key, block, encrypt):
    args = ["openssl", "enc", "-des-ecb", "-nopad", "-provider", "legacy", "-provider",
            "default", "-K", key.hex()]
    if not encrypt:
        args.append("-d")
    return subprocess.run(args, input=block, capture_output=True, check=True).stdout


def passes(key, blocks):
    if blocks == 3:
        return [(key[0:8], True), (key[8:16], False), (key[16:24], True)]
    return [(key[0:8], True), (key[8:16], False), (key[0:8], True)]


# Three passes of DES over each 8-byte block of the unit; between passes each block's second
# word trades places with the next block's first.
def unit(data, keys):
    data = bytearray(data)
    blocks = len(data) // 8
    for number, (key, encrypt) in enumerate(keys):
        if number > 0:
            for b in range(blocks - 1):
                at = 8 * b + 4
                data[at:at + 4], data[at + 4:at + 8] = data[at + 4:at + 8], data[at:at + 4]
        data = bytearray(b"".join(des(key, bytes(data[8 * i:8 * i + 8]), encrypt)
                                  for i in range(blocks)))
    return bytes(data)


def derive(text, blocks):
    keys = passes(INITIAL, 3 if blocks == 3 else 2)
    key = bytearray(INITIAL[:8 * blocks])
    text = text[:259]
    at = 0
    while True:
        for i in range(len(key)):
            if at == len(text):
                break
            key[i] ^= text[at] & 0x7F
            at += 1
        key = bytearray(unit(bytes(key), keys))
        if at == len(text):
            return bytes(key)


def encrypt(text, mode, data):
    blocks = 1 if mode in (0, 1) else 2 if mode == 2 else 3
    key = derive(text, blocks)
    if blocks == 1:
        return key, des(key, data, True)
    keys = passes(key, blocks)
    size = 8 * blocks
    return key, b"".join(unit(data[i:i + size], keys) for i in range(0, len(data), size))


pattern = bytes((i * 29 + 7) & 0xFF for i in range(48))
for text in [b"", b"7*3-4=9.0qkwvm!", b"the quick brown fox jumps over the lazy dog 0123456789",
             b"\xb2\xe2\xca\xd4"]:
    for mode in (1, 2, 3):
        key, enciphered = encrypt(text, mode, pattern)
        size = 8 if mode == 1 else 8 * mode
        _, abc = encrypt(text, mode, b"abc\0".ljust(size, b"\0"))
        print(text, mode, key.hex().upper(), enciphered.hex().upper(), abc.hex().upper())
