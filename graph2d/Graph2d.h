#pragma once
// What a program includes: the plot window, the engine, the kit and the platform.

#include "graph2d/engine/Engine.h"
#include "graph2d/engine/Fault.h"
#include "graph2d/kit/Controls.h"
#include "graph2d/kit/FramePacer.h"
#include "graph2d/kit/PlainNumber.h"
#include "graph2d/kit/ProgramFrame.h"
#include "graph2d/kit/RepaintPacer.h"
#include "graph2d/platform/Handlers.h"
#include "graph2d/platform/Platform.h"
#include "graph2d/platform/Widgets.h"
#include "graph2d/plot/Draw2D.h"
#include "graph2d/plot/PlotForms.h"
