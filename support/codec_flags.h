#pragma once

// A layer transform is called with its layer flag and one direction or-ed.
const int CODEC_ENCODE = 0x1;   // compress, encipher
const int CODEC_DECODE = 0x2;   // decipher, uncompress
const int CODEC_AES = 0x100;
const int CODEC_ZLIB = 0x400;
