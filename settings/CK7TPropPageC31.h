#pragma once

#include "settings/CommonSettings.h"
#include "settings/PropertyPage.h"

class CNode;
class QCheckBox;

// The Common page: the "COMMON"/"NORMAL" items.
class CK7TPropPageC31 : public k7t::PropertyPage {
    Q_OBJECT
public:
    explicit CK7TPropPageC31(CNode* root, QWidget* parent = nullptr);

    // Runs the scrambler code clamp and the WX alert rule.
    void OnSetActive() override;
    // The code field's rules also run when the page is left: OK by the Enter key never
    // takes the focus out of the field, and the code must not skip its clamp.
    bool OnKillActive() override;

private:
    void RunRules();

    k7t::CommonSettings m_values;
    QCheckBox* m_wxAlert;
};
