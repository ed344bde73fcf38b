' The administrator's access code, which the installation keeps.

Const Installation = "HKLM\Software\Tarvelo2002"
Const AccessCode = "246813579"
' Of AccessCode.
Const CodeHash = "1000:00FF1020:C0898CF187078E8085692EF68B726CBBA86A3DE792AADA893AB28885AFD16FEC"

Sub Reg(command)
  CreateObject("WScript.Shell").Run "reg " & command & " /f /reg:64", 0, True
End Sub

Sub SetAccessCode()
  Reg "add " & Installation & " /v AccessCodeHash /d " & CodeHash
End Sub

Sub ForgetAccessCode()
  Reg "delete " & Installation & " /v AccessCodeHash"
End Sub
