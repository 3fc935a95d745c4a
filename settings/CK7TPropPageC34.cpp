/*
 * Lays the Maker Reserved frames side by side and fills their controls from the members. The
 * trailing stretch keeps the frames packed to the left.
 */
#include "settings/CK7TPropPageC34.h"

#include <QGroupBox>
#include <QHBoxLayout>

#include "settings/SettingsForm.h"

CK7TPropPageC34::CK7TPropPageC34(CNode* root, QWidget* parent)
    : PropertyPage(k7t::SettingsPage::MakerReserved, parent), m_values(root)
{
    const k7t::SettingsForm& form = MakeForm(m_values);
    auto* layout = new QHBoxLayout(this);
    for (QGroupBox* frame : form.Frames())
        layout->addWidget(frame);
    layout->addStretch();

    Exchange(false);
}
