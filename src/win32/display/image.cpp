// Decodes pictures with the Windows Imaging Component.
#include "win32/display/image.h"

#include <wincodec.h>

#include "runtime/scope.h"
#include "win32/com.h"
#include "win32/display/windowing.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

constexpr UINT kBytesPerPixel = 4;

ComPtr<IWICBitmapDecoder> Open(IWICImagingFactory& factory, const forms::PictureSource& source) {
  ComPtr<IWICBitmapDecoder> decoder;
  if (source.is_file) {
    factory.CreateDecoderFromFilename(Wide(source.name), nullptr, GENERIC_READ,
                                      WICDecodeMetadataCacheOnDemand, decoder.Out());
    return decoder;
  }
  const HRSRC resource = FindResourceW(OwnModule(), Wide(ToUpper(source.name)), RT_RCDATA);
  ComPtr<IWICStream> stream;
  if (resource == nullptr || FAILED(factory.CreateStream(stream.Out()))) return decoder;
  stream->InitializeFromMemory(
      static_cast<BYTE*>(LockResource(LoadResource(OwnModule(), resource))),
      SizeofResource(OwnModule(), resource));
  factory.CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                  decoder.Out());
  return decoder;
}

// The first frame with its colours multiplied by their opacity, as blending wants them.
ComPtr<IWICFormatConverter> Decode(IWICImagingFactory& factory,
                                   const forms::PictureSource& source) {
  const ComPtr<IWICBitmapDecoder> decoder = Open(factory, source);
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICFormatConverter> pixels;
  if (!decoder || FAILED(decoder->GetFrame(0, frame.Out())) ||
      FAILED(factory.CreateFormatConverter(pixels.Out())) ||
      FAILED(pixels->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                nullptr, 0, WICBitmapPaletteTypeCustom))) {
    return {};
  }
  return pixels;
}

Gdi<HBITMAP> Render(IWICImagingFactory& factory, IWICBitmapSource* pixels, SIZE size) {
  const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = size.cx,
                                        .biHeight = -size.cy,
                                        .biPlanes = 1,
                                        .biBitCount = 8 * kBytesPerPixel}};
  void* bits = nullptr;
  Gdi<HBITMAP> bitmap{CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
  const UINT stride = size.cx * kBytesPerPixel;
  ComPtr<IWICBitmapScaler> scaler;
  if (!bitmap || FAILED(factory.CreateBitmapScaler(scaler.Out())) ||
      FAILED(scaler->Initialize(pixels, size.cx, size.cy, WICBitmapInterpolationModeFant)) ||
      FAILED(scaler->CopyPixels(nullptr, stride, stride * size.cy, static_cast<BYTE*>(bits)))) {
    return nullptr;
  }
  return bitmap;
}

}  // namespace

Image::Image(const forms::PictureSource& source, Scale scale, std::optional<SIZE> size) {
  if (source.name.empty()) return;
  const bool joined = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  const ScopeExit leave{[joined] {
    if (joined) CoUninitialize();
  }};

  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              __uuidof(IWICImagingFactory), factory.OutVoid()))) {
    return;
  }
  const ComPtr<IWICFormatConverter> pixels = Decode(*factory.Get(), source);
  UINT width = 0;
  UINT height = 0;
  if (!pixels || FAILED(pixels->GetSize(&width, &height))) return;
  const SIZE wanted = size.value_or(
      SIZE{scale.Enlarged(static_cast<int>(width)), scale.Enlarged(static_cast<int>(height))});
  bitmap_ = Render(*factory.Get(), pixels.Get(), wanted);
  if (bitmap_) size_ = wanted;
}

void Image::DrawCentered(HDC dc, const RECT& area, bool faint) const {
  if (!bitmap_) return;
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(faint ? 80 : 255), AC_SRC_ALPHA};
  GdiAlphaBlend(dc, area.left + (WidthOf(area) - size_.cx) / 2,
                area.top + (HeightOf(area) - size_.cy) / 2, size_.cx, size_.cy,
                BitmapDc{bitmap_.get()}.Get(), 0, 0, size_.cx, size_.cy, blend);
}

}  // namespace tarvelo::win32
