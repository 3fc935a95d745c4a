#pragma once

#include <string>
#include <vector>

#include "settings/PageValues.h"

class CNode;

namespace k7t {

// The members of the Common page: the "COMMON"/"NORMAL" items as the page edits them,
// read from the nodes at construction and written back only by Apply.
class CommonSettings : public PageValues {
public:
    enum class List { ScanFunction, ScanTimer, LcdSymbolUsa, LcdSymbolInt, LcdSymbolCan, ScramUnit };

    explicit CommonSettings(CNode* root);

    // The list's entries in the order the page offers them.
    std::vector<std::string> Entries(List list) const;

    // The scrambler code, read as a decimal number, into the unit's range (SX-507 1 ... 32,
    // any other unit 0 ... 127), written back as "%u".
    void ClampScramCode();
    // With the WX channel group unusable (the Expert page's "UsableCH-WX_tmp" is 0) the
    // alert is switched off. Returns whether the "WX Alert" box may be used.
    bool ApplyWxAlertRule();

    bool beep = false;
    bool autoBackLight = false;
    bool wxAlert = false;
    bool powerSave = false;
    bool selfCheck = false;
    bool autoScan = false;
    std::string scanFunction;
    std::string scanTimer;
    std::string lcdSymbolUsa;
    std::string lcdSymbolInt;
    std::string lcdSymbolCan;
    std::string scramUnit;
    std::string scramCode;
    std::string cloneComment;
};

}  // namespace k7t
