#pragma once

#include "settings/AtisSettings.h"
#include "settings/PropertyPage.h"

class CNode;

namespace k7t {
class UiServices;
}

// The ATIS Code page: the "ATIS" items. It cannot be left with an incomplete code.
class CK7TPropPageC32 : public k7t::PropertyPage {
    Q_OBJECT
public:
    CK7TPropPageC32(CNode* root, k7t::UiServices& ui, QWidget* parent = nullptr);

    // A code that is not ten digits long: "Illegal ATIS ID Code", the focus into the
    // code field, and the page stays.
    bool OnKillActive() override;

private:
    k7t::AtisSettings m_values;
    k7t::UiServices& m_ui;
};
