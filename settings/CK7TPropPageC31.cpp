#include "settings/CK7TPropPageC31.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

#include "settings/CFilterEdit.h"
#include "settings/SettingsForm.h"

CK7TPropPageC31::CK7TPropPageC31(CNode* root, QWidget* parent)
    : PropertyPage(k7t::SettingsPage::Common, parent), m_values(root)
{
    k7t::SettingsForm& form = MakeForm(m_values);
    auto* layout = new QGridLayout(this);
    form.PlaceColumns(layout);
    // The frames share what the tallest page leaves over.
    layout->setRowStretch(0, 3);
    layout->setRowStretch(1, 2);
    m_wxAlert = form.Control<QCheckBox>("COMMON.NORMAL.WXAlert");

    Exchange(false);

    // The unit's list and the code field carry the page's rules; only the person's own
    // changes run them, not the exchange.
    connect(form.Control<QComboBox>("COMMON.NORMAL.ScramUnit"), &QComboBox::activated, this, [this] { RunRules(); });
    connect(form.Control<CFilterEdit>("COMMON.NORMAL.ScramCode"), &CFilterEdit::FocusLost, this,
            [this] { RunRules(); });
}

void CK7TPropPageC31::RunRules()
{
    Exchange(true);
    m_values.ClampScramCode();
    const bool wxAlertUsable = m_values.ApplyWxAlertRule();
    Exchange(false);
    m_wxAlert->setEnabled(wxAlertUsable);
}

void CK7TPropPageC31::OnSetActive()
{
    RunRules();
}

bool CK7TPropPageC31::OnKillActive()
{
    RunRules();
    return true;
}
