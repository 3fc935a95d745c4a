#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clone/CloneExchange.h"

class CEepromImage;

namespace k7t {

class Clock;

// Something that happened on one port of a MultiClone run.
struct MultiCloneEvent {
    enum class Kind {
        Phase,        // `phase` began (progress back to 0)
        Progress,     // `progress` changed
        Transceiver,  // the transceiver answered the information request: `destination`
        Finished,     // the port is done: `result`, `message`
    };
    std::size_t port = 0;  // index into Options::devices
    Kind kind = Kind::Phase;
    ClonePhase phase = ClonePhase::Waiting;
    int progress = 0;  // 0..100, of the exchange of the moment
    std::string destination;
    CloneResult result = CloneResult::Ok;
    // What the single command shows for this result: its status-bar text, and its box
    // (else the status text again), one or more lines.
    std::string status;
    std::string message;
};

// Where one port stands; after Finished, its outcome.
struct MultiClonePort {
    std::string device;
    ClonePhase phase = ClonePhase::Waiting;
    int progress = 0;
    std::string destination;  // as the transceiver reported it; "" before it answered
    std::string comment;      // the transceiver's own comment
    bool finished = false;
    CloneResult result = CloneResult::Ok;
    std::string status;  // as the Finished event's
    std::string message;
    std::vector<std::string> backups;  // kept for this radio, in order
    std::string savedFile;             // read: the file the radio's memory went to
    // Information: what the single command's window shows, its model and comment
    // (with the detection lines).
    std::string informationModel;
    std::string informationComment;
};

// One clone command (write, read or information) run on several ports at once. Each
// port gets a clone manager of its own (commands, staging files, backups, read-back,
// outcome) and a thread that sleeps on its port, as the single command does; nothing on
// a port thread asks a question. A radio that reports another model, revision or (for a
// write) destination than the data is refused on its own port; the others go on.
//
// Events go into a queue that the caller drains: Run() does it for a blocking caller, a
// window drains TakeEvents() when WakeFd() becomes readable. A write's image is prepared
// by the caller (CCloneRsIoManager::PrepareWriteImage) and its questions asked before
// Start(); a front end that signals each radio's end plays
// CCloneRsIoManager::PlayResultSignal on its Finished event.
class MultiClone {
public:
    struct Options {
        CloneMode mode = CloneMode::Write;
        std::vector<std::string> devices;
        // Write: the image as it goes to the transceivers (PrepareWriteImage done), copied
        // at construction.
        const CEepromImage* image = nullptr;
        bool makerReserve = false;  // the whole memory, after a caution the caller asked
        bool backupBeforeWrite = false;
        bool verifyAfterWrite = true;
        std::string backupDirectory;  // "": BackupStore::DefaultDirectory()
        // Read: each radio's memory becomes a clone data file here, named from the port
        // and the radio's comment (or destination), never replacing a file.
        std::string readDirectory;
        // The exchanges' clock; null for the steady clock. Shared by the port threads.
        Clock* clock = nullptr;
    };

    explicit MultiClone(Options options);
    // Cancels what still runs and waits for it.
    ~MultiClone();

    MultiClone(const MultiClone&) = delete;
    MultiClone& operator=(const MultiClone&) = delete;

    // Starts every port at once; once only.
    void Start();
    // Every port ends its exchange as the progress window's Cancel would; safe from any
    // thread.
    void Cancel();
    // All ports finished (their Finished events may still wait in the queue).
    bool Done() const;

    // Readable while events wait; TakeEvents() clears it.
    int WakeFd() const;
    std::vector<MultiCloneEvent> TakeEvents();

    // Starts (unless started) and delivers every event to `onEvent` on the calling thread
    // until all ports are done. `cancelRequested` is asked at least every 100 ms; true
    // cancels all.
    void Run(const std::function<void(const MultiCloneEvent&)>& onEvent,
             const std::function<bool()>& cancelRequested = {});

    std::size_t PortCount() const;
    MultiClonePort Port(std::size_t index) const;
    // The worst result over all ports: the highest code, so 0 only when all succeeded.
    CloneResult WorstResult() const;

    // The clone data file name for a radio read on `device`: the device's name below
    // /dev and the radio's comment, or its destination when the comment is empty.
    static std::string ReadFileName(const std::string& device, const std::string& comment,
                                    const std::string& destination);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace k7t
