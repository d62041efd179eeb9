#pragma once
// A video compressor installed inside this process only, so that the
// compression dialog offers a second choice and frames go through a real
// codec. It stores each frame as a plain 24-bit picture with every byte
// inverted: players still read it, and a test sees that the codec ran.
constexpr char TestCompressorName[] = "Karvelo test codec";
void InstallTestCompressor();
