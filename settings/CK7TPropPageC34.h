#pragma once

#include "settings/MakerReservedSettings.h"
#include "settings/PropertyPage.h"

class CNode;

// The Maker Reserved page: the maker adjustments, only in maker-reserve mode. The PLL
// lists exist but stay hidden; they write back what they read.
class CK7TPropPageC34 : public k7t::PropertyPage {
    Q_OBJECT
public:
    explicit CK7TPropPageC34(CNode* root, QWidget* parent = nullptr);

private:
    k7t::MakerReservedSettings m_values;
};
