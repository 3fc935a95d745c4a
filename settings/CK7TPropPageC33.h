#pragma once

#include "settings/ExpertSettings.h"
#include "settings/PropertyPage.h"

class CNode;
class QCheckBox;

// The Expert page: the set-mode items and the "COMMON"/"EXPERT" items.
class CK7TPropPageC33 : public k7t::PropertyPage {
    Q_OBJECT
public:
    explicit CK7TPropPageC33(CNode* root, QWidget* parent = nullptr);

    // Runs the WX rule.
    void OnSetActive() override;

private:
    void RunWxRule();

    k7t::ExpertSettings m_values;
    QCheckBox* m_setModeWxAlert;
    QCheckBox* m_usableWx;
};
