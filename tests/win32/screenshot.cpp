// Copies a window's pixels and encodes them.
#include "screenshot.h"

#include <wincodec.h>

#include "win32/com.h"
#include "win32/com_error.h"
#include "win32/display/gdi.h"
#include "win32/display/windowing.h"
#include "win32/wide.h"

namespace tarvelo::test {

using win32::Check;
using win32::ComPtr;

// Copies the window's client area from the screen into a bitmap with GDI, then passes that bitmap
// through a WIC encoder into a PNG at the given path. The WIC calls go through Check, and each
// stage needs the object made before it.
void SaveScreenshot(HWND window, const Text& path) {
  // Paints only what is already waiting to be redrawn, children included, so the copy isn't stale.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const RECT area = win32::ClientArea(window);
  // Without DCX_CLIPCHILDREN the child controls stay in the picture, even if the window's style
  // clips them.
  const HDC shown = GetDCEx(window, nullptr, DCX_CACHE);
  const win32::Gdi<HBITMAP> copy{CreateCompatibleBitmap(shown, area.right, area.bottom)};
  BitBlt(win32::BitmapDc{copy.get()}.Get(), 0, 0, area.right, area.bottom, shown, 0, 0, SRCCOPY);
  ReleaseDC(window, shown);

  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICBitmap> bitmap;
  ComPtr<IWICStream> file;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         __uuidof(IWICImagingFactory), factory.OutVoid()));
  Check(factory->CreateBitmapFromHBITMAP(copy.get(), nullptr, WICBitmapIgnoreAlpha, bitmap.Out()));
  Check(factory->CreateStream(file.Out()));
  Check(file->InitializeFromFilename(win32::Wide(path), GENERIC_WRITE));
  Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out()));
  Check(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache));
  Check(encoder->CreateNewFrame(frame.Out(), nullptr));
  Check(frame->Initialize(nullptr));
  Check(frame->WriteSource(bitmap.Get(), nullptr));
  // The frame must be committed before the encoder, which finishes the file.
  Check(frame->Commit());
  Check(encoder->Commit());
}

}  // namespace tarvelo::test
