' The layer list as the add-in writes it and as other tools write it: what the dialog shows of it, and
' that closing the dialog saves every line as it was.
Workbench.Include "common/drawing.vbs"

Dim layerFile, shown
layerFile = Workbench.DocumentsFolder & "\ソルネア保存データ\トリメア画層リスト.txt"

' Choosing an item would click its tick.
Sub RenameBoth(dialog)
  dialog.Click "ListLayer", 100, 8
  Workbench.Answer "画層名変更", "OK", "ﾚｲﾔｰ1"
  dialog.Click "名前変更"
  dialog.Click "ListLayer", 100, 8
  dialog.Keys "{END}"
  Workbench.Answer "画層名変更", "OK", "ﾚｲﾔｰ2"
  dialog.Click "名前変更"
  dialog.Click "OK"
End Sub

Sub ReadLayers(dialog)
  shown = dialog.Items("ListLayer")
  dialog.Click "OK"
End Sub

Function ShownLayers()
  Workbench.OnWindow "LayerForm", "ReadLayers"
  CreateObject("Tarvelo.Func").Layer_Show
  ShownLayers = shown
End Function

' The dialog shows the file's layers, and saving them changes no byte.
Sub CheckRoundTrip(bytes, layers, what)
  Workbench.PutFile layerFile, bytes
  Workbench.Expect ShownLayers(), layers, what
  Workbench.Expect Workbench.FileBytes(layerFile), Replace(bytes, " ", ""), what & " saved"
End Sub

StartQuietly

' Two layers named in half-width katakana, which in code page 932 ("ﾚｲ" is DA B2) is also
' well-formed UTF-8.
Workbench.PutFile layerFile, "31 2C 41 0D 0A 31 2C 42 0D 0A"
Workbench.OnWindow "LayerForm", "RenameBoth"
CreateObject("Tarvelo.Func").Layer_Show
written = "312CDAB2D4B0310D0A312CDAB2D4B0320D0A"
Workbench.Expect Workbench.FileBytes(layerFile), written, "the renamed layers"
Workbench.Expect ShownLayers(), "ﾚｲﾔｰ1|ﾚｲﾔｰ2"
Workbench.Expect Workbench.FileBytes(layerFile), written, "the renamed layers saved again"

' UTF-8 without a mark, with "1,100㎥" and the comment "# 〜memo 𠮷".
CheckRoundTrip "31 2C 31 30 30 E3 8E A5 0D 0A 23 20 E3 80 9C 6D 65 6D 6F 20 F0 A0 AE B7 0D 0A", _
    "100㎥", "UTF-8"
' UTF-8 with a mark, and a line that a tool of code page 932 added: "1,躯体", "# 元旦メモ".
CheckRoundTrip "EF BB BF 31 2C E8 BA AF E4 BD 93 0D 0A 23 20 8C B3 92 55 83 81 83 82 0D 0A", _
    "躯体", "UTF-8 with a mark and a line of code page 932"
' UTF-8 without a mark, with one line of code page 932: "1,躯体工事", "0,画層".
CheckRoundTrip "31 2C E8 BA AF E4 BD 93 E5 B7 A5 E4 BA 8B 0D 0A 30 2C 89 E6 91 77 0D 0A", _
    "躯体工事|画層", "UTF-8 with a line of code page 932"
' Notepad's "Unicode", in both byte orders: "1,㎥層".
CheckRoundTrip "FF FE 31 00 2C 00 A5 33 64 5C 0D 00 0A 00", "㎥層", "UTF-16"
CheckRoundTrip "FE FF 00 31 00 2C 33 A5 5C 64 00 0D 00 0A", "㎥層", "UTF-16, big-endian"
' Two files put together, the second in UTF-8 with its mark: "1,画層", "1,a".
CheckRoundTrip "31 2C 89 E6 91 77 0D 0A EF BB BF 31 2C 61 0D 0A", "画層|a", "a mark between two files"
' UTF-8 without a mark, every line of which code page 932 could also read: names with kanji of the
' newer JIS set ("1,山㟢", "1,㐂寿司"), Thai and Hindi names, a Korean word decomposed (U+1100
' U+1161) and Chinese.
CheckRoundTrip "31 2C E5 B1 B1 E3 9F A2 0D 0A 31 2C E3 90 82 E5 AF BF E5 8F B8 0D 0A" & _
    "31 2C E0 B8 AA E0 B8 A1 E0 B8 8A E0 B8 B2 E0 B8 A2 0D 0A 31 2C E0 A4 B0 E0 A4 BE E0 A4 AE 0D 0A" & _
    "31 2C E1 84 80 E1 85 A1 0D 0A 31 2C E6 B5 8B E8 AF 95 41 0D 0A", _
    "山㟢|㐂寿司|สมชาย|राम|가|测试A", "UTF-8 of other scripts"
' An older version's "1,茫然", with "1,工事㐂-部" added in UTF-8.
CheckRoundTrip "31 2C E4 A9 91 52 0D 0A 31 2C E5 B7 A5 E4 BA 8B E3 90 82 2D E9 83 A8 0D 0A", _
    "茫然|工事㐂-部", "a line of the newer JIS set added to code page 932"
' Letters of two bytes in UTF-8 without a mark: "1,Сергей" added to a code page 932 file after
' "1,画層", whose bytes code page 932 reads as half-width katakana and a lone 0x80, and "1,Lê Văn
' Đức" alone; and "1,ﾎｼ" of code page 932, whose bytes would be "μ" in UTF-8.
CheckRoundTrip "31 2C 89 E6 91 77 0D 0A 31 2C D0 A1 D0 B5 D1 80 D0 B3 D0 B5 D0 B9 0D 0A", _
    "画層|Сергей", "Cyrillic added to code page 932"
CheckRoundTrip "31 2C 4C C3 AA 20 56 C4 83 6E 20 C4 90 E1 BB A9 63 0D 0A", "Lê Văn Đức", "Vietnamese"
CheckRoundTrip "31 2C CE BC 0D 0A", "ﾎｼ", "half-width katakana that is also two-byte UTF-8"
