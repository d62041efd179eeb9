#include "TestCompressor.h"

#include <windows.h>
#include <vfw.h>

#include <cstring>

namespace {

const DWORD Handler = mmioFOURCC('k', 't', 's', 't');

bool Accepts(const BITMAPINFOHEADER* in) {
  return in && in->biBitCount == 24 && in->biCompression == BI_RGB && in->biWidth > 0 && in->biHeight > 0;
}

DWORD ImageSize(const BITMAPINFOHEADER* in) { return ((in->biWidth * 3 + 3) & ~3) * in->biHeight; }

LRESULT CALLBACK DriverProc(DWORD_PTR, HDRVR, UINT message, LPARAM lParam1, LPARAM lParam2) {
  switch (message) {
    case DRV_LOAD: case DRV_FREE: case DRV_ENABLE: case DRV_DISABLE: case DRV_CLOSE: case DRV_OPEN:
      return 1;
    case ICM_GETINFO: {
      auto* info = reinterpret_cast<ICINFO*>(lParam1);
      if (!info || static_cast<DWORD>(lParam2) < sizeof(ICINFO)) return 0;
      std::memset(info, 0, sizeof *info);
      info->dwSize = sizeof *info;
      info->fccType = ICTYPE_VIDEO;
      info->fccHandler = Handler;
      // Without this flag Wine's compressed stream asks for a decompressor.
      info->dwFlags = VIDCF_FASTTEMPORALC;
      info->dwVersion = 1;
      info->dwVersionICM = ICVERSION;
      MultiByteToWideChar(CP_ACP, 0, "KTST", -1, info->szName, 16);
      MultiByteToWideChar(CP_ACP, 0, TestCompressorName, -1, info->szDescription, 128);
      return sizeof *info;
    }
    case ICM_COMPRESS_QUERY:
      return Accepts(reinterpret_cast<BITMAPINFOHEADER*>(lParam1)) ? ICERR_OK : ICERR_BADFORMAT;
    case ICM_COMPRESS_GET_FORMAT: {
      auto* in = reinterpret_cast<BITMAPINFOHEADER*>(lParam1);
      if (!lParam2) return sizeof(BITMAPINFOHEADER);
      if (!Accepts(in)) return ICERR_BADFORMAT;
      auto* out = reinterpret_cast<BITMAPINFOHEADER*>(lParam2);
      *out = *in;
      out->biSize = sizeof(BITMAPINFOHEADER);
      out->biSizeImage = ImageSize(in);
      return ICERR_OK;
    }
    case ICM_COMPRESS_GET_SIZE:
      return Accepts(reinterpret_cast<BITMAPINFOHEADER*>(lParam1))
                 ? ImageSize(reinterpret_cast<BITMAPINFOHEADER*>(lParam1))
                 : 0;
    case ICM_COMPRESS_BEGIN: case ICM_COMPRESS_END:
      return ICERR_OK;
    case ICM_COMPRESS: {
      auto* c = reinterpret_cast<ICCOMPRESS*>(lParam1);
      const DWORD size = ImageSize(c->lpbiInput);
      const auto* in = static_cast<const BYTE*>(c->lpInput);
      auto* out = static_cast<BYTE*>(c->lpOutput);
      for (DWORD i = 0; i < size; ++i) out[i] = static_cast<BYTE>(~in[i]);
      c->lpbiOutput->biSizeImage = size;
      if (c->lpdwFlags) *c->lpdwFlags = AVIIF_KEYFRAME;
      return ICERR_OK;
    }
    default:
      return message >= DRV_USER ? ICERR_UNSUPPORTED : 0;
  }
}

}  // namespace

void InstallTestCompressor() {
  ICInstall(ICTYPE_VIDEO, Handler, reinterpret_cast<LPARAM>(DriverProc), nullptr, ICINSTALL_FUNCTION);
}
