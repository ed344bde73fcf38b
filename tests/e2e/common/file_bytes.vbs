' Bytes of the data files, for scripts in which another program writes to them.

' Adds bytes, given in hexadecimal, to the end of a file.
Sub Append(path, bytes)
  Workbench.PutFile path, Workbench.FileBytes(path) & bytes
End Sub

' Spaces in the expected bytes only part their lines.
Sub ExpectBytes(path, bytes, what)
  Workbench.Expect Workbench.FileBytes(path), Replace(bytes, " ", ""), what
End Sub

Sub SetReadOnly(path, readOnly)
  Dim attributes
  attributes = 0
  If readOnly Then attributes = 1
  CreateObject("Scripting.FileSystemObject").GetFile(path).Attributes = attributes
End Sub
