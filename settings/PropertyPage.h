#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

#include "document/SettingsLayout.h"

namespace k7t {

class PageValues;
class SettingsForm;

// A page of the settings sheet. Its members live in a plain settings object; the page
// exchanges them with its controls when it is left (or its rules run), and the sheet
// has it apply the members to the nodes after OK.
class PropertyPage : public QWidget {
    Q_OBJECT
public:
    PropertyPage(SettingsPage page, QWidget* parent);
    ~PropertyPage() override;

    // The tab text.
    const QString& Caption() const { return m_caption; }

    // The page has just become the sheet's visible page.
    virtual void OnSetActive() {}
    // The page is about to be left (another tab, OK): takes the controls into the
    // members; false keeps the page.
    virtual bool OnKillActive();
    // save: controls into members; otherwise members into controls.
    virtual void Exchange(bool save);
    // Members into the nodes.
    virtual void Apply();

protected:
    // Makes the page's controls from the settings table and binds them to `values`,
    // which must outlive the page's controls.
    SettingsForm& MakeForm(PageValues& values);
    SettingsForm& Form() const { return *m_form; }

private:
    QString m_caption;
    PageValues* m_values = nullptr;
    std::unique_ptr<SettingsForm> m_form;
};

// Building blocks of the pages. Texts come from the string table by the control's
// caption id; an id without an entry gives an empty text.
QString PageText(int stringId);
QCheckBox* NewCheck(int stringId, QWidget* parent);
QGroupBox* NewGroup(int stringId, QWidget* parent);
QLabel* NewLabel(int stringId, QWidget* buddy, QWidget* parent);
QComboBox* NewList(const std::vector<std::string>& entries, QWidget* parent);
// Horizontal dialog units of the page's font in pixels, for field widths.
int DialogUnitsX(const QWidget* widget, int units);
// Gives an edit a fixed width: `units` dialog units, but at least room for `digits`
// digits and a spare one inside its frame, at the current font and scale.
void SetEditWidth(QLineEdit* edit, int units, int digits);

// The value exchange of one control with its member.
void Exchange(bool save, QCheckBox* box, bool& member);
// A list selects the first entry that begins with the member text, ignoring case, and
// gives back the selected entry's text ("" when none).
void Exchange(bool save, QComboBox* list, std::string& member);
void Exchange(bool save, QComboBox* list, int& index);
void Exchange(bool save, QLineEdit* edit, std::string& member);

}  // namespace k7t
