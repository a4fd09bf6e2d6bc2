#pragma once
// What a program includes: the plot window, its forms, the engine and the platform.

#include "graph2d/Draw2D.h"
#include "graph2d/PlainNumber.h"
#include "graph2d/PlotForms.h"
#include "graph2d/ProgramFrame.h"
#include "graph2d/engine/Engine.h"
#include "graph2d/engine/Fault.h"
#include "graph2d/platform/Controls.h"
#include "graph2d/platform/FramePacer.h"
#include "graph2d/platform/RepaintPacer.h"
#include "graph2d/platform/Form.h"
#include "graph2d/platform/Platform.h"
#include "graph2d/platform/QtPlatform.h"
