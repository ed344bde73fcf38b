// Every wrapper, constant and guard, for code that works with several of them.
#pragma once

#include "excel/application.h"
#include "excel/command_bar.h"
#include "excel/constants.h"
#include "excel/guards.h"
#include "excel/range.h"
#include "excel/shape.h"
#include "excel/sheet.h"
