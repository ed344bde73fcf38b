' Each call of the third click of a named line from the hundred and first on fails in turn.
Option Explicit
Workbench.Include "common/drawing_failures.vbs"

BeginSweep
SweepClick 3, 101, 0
ExpectSwitchedOn "at the end"
