#pragma once
// A video compressor installed inside this process only, so that the
// compression dialog offers a second choice and frames go through a real
// codec. It stores each frame's pixels unchanged, so players still read it.
constexpr char TestCompressorName[] = "Karvelo test codec";
void InstallTestCompressor();
