' Each call of the first two clicks of a named line, and the first hundred of the third, fails in
' turn; the later calls of the third are the other run's.
Option Explicit
Workbench.Include "common/drawing_failures.vbs"

BeginSweep
SweepClick 1, 1, 0
SweepClick 2, 1, 0
SweepClick 3, 1, 100
Workbench.Assert n = 101, "the drawing makes more than a hundred calls"
ExpectSwitchedOn "at the end"
