#pragma once

#include <string>

#include "model/CCloneManagerObject.h"

// Slot 6: the clone commands over the cable. Result codes: 0 success, 1 cancelled or
// declined, 77 failure, 85 wrong transceiver, 91 port cannot be opened.
class CCloneRsIoManager : public CCloneManagerObject {
public:
    virtual int ReadFromTransceiver() { return 77; }
    virtual int WriteToTransceiver() { return 77; }
    virtual int ShowTransceiverInformation() { return 77; }
    virtual void SetPortNumber(int n) { m_nPortNumber = n; }
    virtual int GetPortNumber() const { return m_nPortNumber; }
    void SetDevicePath(std::string path) { m_strDevicePath = std::move(path); }

protected:
    int m_nPortNumber = 1;
    std::string m_strDevicePath;
};
