/*
 * Builds the Expert page's grid and enables the set-mode WX alert box only while the usable-WX box
 * is checked. The rule runs when that box is clicked and each time the page becomes active.
 */
#include "settings/CK7TPropPageC33.h"

#include <QCheckBox>
#include <QGridLayout>

#include "settings/SettingsForm.h"

CK7TPropPageC33::CK7TPropPageC33(CNode* root, QWidget* parent)
    : PropertyPage(k7t::SettingsPage::Expert, parent), m_values(root)
{
    k7t::SettingsForm& form = MakeForm(m_values);
    auto* layout = new QGridLayout(this);
    form.PlaceColumns(layout);
    // The spare height goes to row 2.
    layout->setRowStretch(2, 1);
    m_setModeWxAlert = form.Control<QCheckBox>("COMMON.SETMODE.WXAlert");
    m_usableWx = form.Control<QCheckBox>("COMMON.EXPERT.UsableCH-WX");

    Exchange(false);

    connect(m_usableWx, &QCheckBox::clicked, this, [this] { RunWxRule(); });
}

void CK7TPropPageC33::RunWxRule()
{
    Exchange(true);
    m_values.ApplyWxRule();
    Exchange(false);
    Exchange(true);
    m_setModeWxAlert->setEnabled(m_usableWx->isChecked());
}

void CK7TPropPageC33::OnSetActive()
{
    RunWxRule();
}
