#pragma once
// The whole class layer in one include.
#include "platform/mfc/cstring.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/file.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/geometry.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/winapp.h"
#include "platform/mfc/winthread.h"
#include "platform/mfc/wnd.h"
