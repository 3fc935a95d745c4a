#pragma once

#include "document/CCloneSupportDoc.h"

// The document the application registers. The K7T's data lives in the clone manager's
// CK7T managers; the document itself adds nothing to the generic one.
class CK7TDoc : public CCloneSupportDoc {
public:
    using CCloneSupportDoc::CCloneSupportDoc;
};
