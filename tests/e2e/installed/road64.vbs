' The road in 64 bits, which also deciphers what the 32-bit library has enciphered.
Workbench.Include "road.vbs"

Sub ExchangeCipherTexts()
  Const ForReading = 1
  With OpenHandOver(ForReading)
    Decipher .ReadAll
    .Close
  End With
End Sub

WalkRoad
