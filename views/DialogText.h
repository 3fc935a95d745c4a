#pragma once

#include <QString>

#include "platform/qt/CoreText.h"
#include "res/Strings.h"
#include "views/ListRowsModel.h"

namespace k7t {

// A string-table text for a label or a caption.
inline QString StringText(int id)
{
    return TrCore(LoadString(id));
}

}  // namespace k7t
