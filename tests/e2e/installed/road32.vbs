' The road in 32 bits, which leaves enciphered cells for the 64-bit library.
Workbench.Include "road.vbs"

Sub ExchangeCipherTexts()
  Const ForWriting = 2
  With OpenHandOver(ForWriting)
    .Write Encipher()
    .Close
  End With
End Sub

WalkRoad
