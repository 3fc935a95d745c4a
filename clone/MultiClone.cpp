/*
 * Runs one clone command (write, read or information) on several serial devices at once, with one
 * thread per device. Each port has its own clone manager: PortUi stands in for its screen and
 * PortCommands for its command manager. Both turn dialogs, progress, phases and reported
 * transceivers into per-port state and queued events. The event queue and each port's state share
 * one mutex, and an eventfd is raised when the queue stops being empty. The constructor sets
 * everything up, Start() launches the threads, and the caller drains events until Done(); a
 * successful read is then saved as a new .zcf file.
 */
#include "clone/MultiClone.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

#include "clone/CK7TCloneFileIoManager.h"
#include "clone/CK7TCloneRsIoManager.h"
#include "clone/K7TCloneManagerFactory.h"
#include "model/CCloneInfo.h"
#include "model/CEepromImage.h"
#include "model/CK7TModelManager.h"
#include "model/CK7TRadioDataManager.h"
#include "platform/AtomicFile.h"
#include "platform/Translatable.h"
#include "platform/UiServices.h"

namespace k7t {

namespace {

// Keeps letters, digits and '-', turns every other byte into '-', and drops trailing dashes. For
// example, "My Radio!" becomes "My-Radio". Leading dashes stay, and a text of symbols only gives
// an empty part.
std::string NamePart(std::string_view text)
{
    std::string part;
    for (char c : text)
        part += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '-';
    while (!part.empty() && part.back() == '-')
        part.pop_back();
    return part;
}

// How many files of one name a read tries before giving up: "NAME.zcf", "NAME-2.zcf", ...
constexpr int kMaxSameName = 1000;

}  // namespace

// State of the whole run: the options, one Port per device in device order, and the event queue
// with its lock and wake descriptor. It also holds the flags and counters that the port threads
// share with the caller.
struct MultiClone::Impl {
    class PortUi;
    class PortCommands;

    struct Port {
        MultiClonePort state;  // under Impl::mutex
        std::unique_ptr<PortUi> ui;
        std::unique_ptr<CK7TCloneManager> clone;
        PortCommands* commands = nullptr;  // owned by `clone`
        // Runs RunPort for this port; it is started by Start() and joined by Run() or the
        // destructor.
        std::thread thread;
    };

    explicit Impl(Options o) : options(std::move(o)) {}

    void Push(MultiCloneEvent event);
    void Wake() const;
    // The port's state under the lock, changed by `change`.
    template <class F>
    void Update(std::size_t index, F change)
    {
        const std::lock_guard lock(mutex);
        change(ports[index]->state);
    }
    void RunPort(std::size_t index);
    CloneResult SaveRead(std::size_t index, std::string& message);

    Options options;
    std::vector<std::unique_ptr<Port>> ports;
    mutable std::mutex mutex;
    // Events not yet taken by TakeEvents(), in the order the port threads pushed them.
    std::vector<MultiCloneEvent> queue;
    // Stays -1 if eventfd() failed; Wake() and TakeEvents() then skip it, and Run() waits on its
    // 100 ms poll timeout alone.
    int wakeFd = -1;
    // Set by Cancel() and read on every port thread through PortUi::ProgressTakeCancel.
    std::atomic<bool> cancelled{false};
    // Ports whose RunPort has queued its Finished event; Done() compares this count with the
    // number of ports.
    std::atomic<std::size_t> finished{0};
    // Read and set only by Start(), which turns a second call into a no-op.
    bool started = false;
};

// What the single command would show on the screen becomes the port's events and its
// message; questions are answered before the run, so any asked here is taken as given.
class MultiClone::Impl::PortUi final : public UiServices {
public:
    PortUi(Impl& owner, std::size_t index) : m_owner(owner), m_index(index) {}

    // Answers Yes for YesNo and YesNoCancel and Ok for any other button set. The text is added to
    // the port's message.
    int MessageBox(std::string_view text, unsigned style, std::string_view = {}) override
    {
        AddMessage(text);
        switch (style & mb::ButtonMask) {
        case mb::YesNo:
        case mb::YesNoCancel:
            return answer::Yes;
        default:
            return answer::Ok;
        }
    }
    // Each detail line becomes its own message line after the box text; an empty DetailLines adds
    // nothing.
    int MessageBoxWithDetails(std::string_view text, unsigned style, const DetailLines& details) override
    {
        const int result = MessageBox(text, style);
        if (details)
            for (const std::string& line : details())
                AddMessage(line);
        return result;
    }
    // In the user's language, as the desktop shows a single radio's texts.
    void SetStatusText(std::string_view text) override { m_status = TidyMessage(Translated(text)); }
    // Nothing here reaches a screen, so the cursor, sleep, pumping, beep and view calls do
    // nothing.
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    // Each progress bar starts from 0; SetProgress reports only changes, so repeated values cost
    // nothing.
    void ProgressBegin(std::string_view) override { SetProgress(0); }
    void ProgressSetPos(int percent) override { SetProgress(percent); }
    // Stays raised: a cancel ends the read-back too, as it ends every later exchange.
    bool ProgressTakeCancel() override { return m_owner.cancelled.load(); }
    void ProgressEnd() override {}
    void PumpMessages() override {}
    // The front end signals each radio's result from its Finished event.
    void Beep(int, int) override {}
    void Sleep(int) override {}
    void UpdateAllViews() override {}
    void RebuildTree() override {}
    // What an information command reports is stored in the port's shared state under the lock, for
    // Port() to return.
    void ShowInformation(std::string_view model, std::string_view comment) override
    {
        m_owner.Update(m_index, [&](MultiClonePort& port) {
            port.informationModel = model;
            port.informationComment = comment;
        });
    }

    // Called at each phase change so that the new phase's first percentage is reported even when
    // it equals the old phase's last one.
    void ResetProgress() { m_progress = 0; }
    // The box texts, else the last status text.
    std::string Message() const { return m_messages.empty() ? m_status : m_messages; }
    const std::string& Status() const { return m_status; }

private:
    // Translates and tidies the text. An empty result is dropped, and the rest are joined with
    // line breaks.
    void AddMessage(std::string_view text)
    {
        const std::string tidy = TidyMessage(Translated(text));
        if (tidy.empty())
            return;
        m_messages += (m_messages.empty() ? "" : "\n") + tidy;
    }
    // Clamps to 0..100, so 130 becomes 100, and acts only on a change. It updates the shared state
    // under the lock, then pushes a Progress event, which takes the lock again.
    void SetProgress(int percent)
    {
        percent = std::clamp(percent, 0, 100);
        if (percent == m_progress)
            return;
        m_progress = percent;
        m_owner.Update(m_index, [&](MultiClonePort& port) { port.progress = percent; });
        MultiCloneEvent event;
        event.port = m_index;
        event.kind = MultiCloneEvent::Kind::Progress;
        event.progress = percent;
        m_owner.Push(std::move(event));
    }

    Impl& m_owner;
    std::size_t m_index;
    int m_progress = 0;
    std::string m_status;
    std::string m_messages;
};

// The usual K7T exchange, with its phase and transceiver hooks redirected into this port's state
// and events.
class MultiClone::Impl::PortCommands final : public CK7TCloneRsIoManager {
public:
    PortCommands(Impl& owner, std::size_t index) : m_owner(owner), m_index(index) {}

protected:
    // Runs on the port thread. It resets PortUi's last percentage and the shared progress to 0,
    // then queues a Phase event.
    void OnPhase(ClonePhase phase) override
    {
        // The ports vector is changed only in the constructor, before any thread starts, so a port
        // thread may read it without the lock.
        m_owner.ports[m_index]->ui->ResetProgress();
        m_owner.Update(m_index, [&](MultiClonePort& port) {
            port.phase = phase;
            port.progress = 0;
        });
        MultiCloneEvent event;
        event.port = m_index;
        event.kind = MultiCloneEvent::Kind::Phase;
        event.phase = phase;
        m_owner.Push(std::move(event));
    }
    // When the transceiver's value has no label, its number is used instead, as KeepBackup does.
    // The destination and the tidied comment go into the state and into a Transceiver event.
    void OnTransceiverReported() override
    {
        const CCloneInfo* info = GetTransceiverInfo();
        std::string destination = info->GetLabel(info->GetValue());
        if (destination.empty())
            destination = std::to_string(info->GetValue());
        const std::string comment = TidyMessage(TransceiverComment());
        m_owner.Update(m_index, [&](MultiClonePort& port) {
            port.destination = destination;
            port.comment = comment;
        });
        MultiCloneEvent event;
        event.port = m_index;
        event.kind = MultiCloneEvent::Kind::Transceiver;
        event.destination = destination;
        m_owner.Push(std::move(event));
    }

private:
    Impl& m_owner;
    std::size_t m_index;
};

// Only a push that finds the queue empty raises the eventfd. A non-empty queue has already raised
// it, and TakeEvents() empties the queue in full.
void MultiClone::Impl::Push(MultiCloneEvent event)
{
    bool wake = false;
    {
        const std::lock_guard lock(mutex);
        wake = queue.empty();
        queue.push_back(std::move(event));
    }
    if (wake)
        Wake();
}

// Adds 1 to the eventfd counter and retries when a signal interrupts the write. Any other write
// error is not retried, and nothing happens without a descriptor.
void MultiClone::Impl::Wake() const
{
    const std::uint64_t one = 1;
    while (wakeFd >= 0 && ::write(wakeFd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

// Writes the port's whole image as clone text to a new file: "NAME.zcf", then "NAME-2.zcf", and so
// on for up to kMaxSameName tries. Only a name that already exists moves on to the next number;
// any other failure ends with the file's error.
CloneResult MultiClone::Impl::SaveRead(std::size_t index, std::string& message)
{
    Port& port = *ports[index];
    // Clone text is formatted by the K7T file manager, so any other kind of file manager fails the
    // save.
    auto* files = dynamic_cast<CK7TCloneFileIoManager*>(port.clone->GetCloneFileIoManager());
    if (!files) {
        message = Translated(K7T_TR_NOOP("Core", "No clone file support"));
        return CloneResult::Failed;
    }
    std::string comment;
    std::string destination;
    {
        const std::lock_guard lock(mutex);
        comment = port.state.comment;
        destination = port.state.destination;
    }
    const std::string text = files->FormatCloneText(CK7TCloneFileIoManager::FullImageRanges, *port.clone->GetImage());
    const std::string name = ReadFileName(port.state.device, comment, destination);
    // ReadFileName always ends in ".zcf" (4 characters); that ending is cut off so the number can
    // go before it.
    const std::string stem = options.readDirectory + "/" + name.substr(0, name.size() - 4);
    for (int n = 1; n <= kMaxSameName; ++n) {
        const std::string path = stem + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".zcf";
        AtomicFile file(path);
        file.Write(text);
        // A file the user asked for, readable as their other files are (unlike a backup).
        if (file.CommitNew(AtomicFile::Access::Shared)) {
            Update(index, [&](MultiClonePort& state) { state.savedFile = path; });
            return CloneResult::Ok;
        }
        // A path that already exists makes CommitNew fail with EEXIST, and the loop tries the next
        // number.
        if (file.ErrorNumber() != EEXIST) {
            message = file.Error();
            return CloneResult::Failed;
        }
    }
    message = Translated(K7T_TR_NOOP("Core", "Cannot write \"%1\": %2 files of that name exist"),
                         {stem + ".zcf", std::to_string(kMaxSameName)});
    return CloneResult::Failed;
}

// Thread body of one port: runs the command for the mode, saves a successful read, then publishes
// the final state and a Finished event together.
void MultiClone::Impl::RunPort(std::size_t index)
{
    Port& port = *ports[index];
    CloneResult result = CloneResult::Failed;
    switch (options.mode) {
    case CloneMode::Write:
        // Without data the port manager's factory image would go out in its place.
        result = options.image ? port.commands->WriteConfirmed() : CloneResult::Failed;
        break;
    case CloneMode::Read:
        result = port.commands->ReadFromTransceiver();
        break;
    case CloneMode::Information:
        result = port.commands->ShowTransceiverInformation();
        break;
    }
    // Taken before saving, so a save error is appended below the command's own messages.
    std::string message = port.ui->Message();
    if (options.mode == CloneMode::Read && result == CloneResult::Ok) {
        std::string error;
        result = SaveRead(index, error);
        if (result != CloneResult::Ok)
            message += (message.empty() ? "" : "\n") + error;
    }
    MultiCloneEvent event;
    event.port = index;
    event.kind = MultiCloneEvent::Kind::Finished;
    event.phase = ClonePhase::Done;
    event.result = result;
    event.status = port.ui->Status();
    event.message = message;
    bool wake = false;
    {
        // One step, so that Done() never runs ahead of the queue's last Finished event.
        const std::lock_guard lock(mutex);
        MultiClonePort& state = port.state;
        state.phase = ClonePhase::Done;
        state.finished = true;
        state.result = result;
        state.status = event.status;
        state.message = message;
        // Paths of the backups this port's command kept, for the caller to list.
        state.backups = port.commands->GetLastBackups();
        wake = queue.empty();
        queue.push_back(std::move(event));
        finished.fetch_add(1);
    }
    if (wake)
        Wake();
}

// Ports follow the order of options.devices, so an event's port and Port(i) index that list. If
// eventfd() fails, wakeFd stays -1 and Run() falls back to polling on its timeout.
MultiClone::MultiClone(Options options) : m_impl(std::make_unique<Impl>(std::move(options)))
{
    Impl& impl = *m_impl;
    impl.wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Everything shared is set up here, on the caller's thread; a port thread only
    // touches its own clone manager.
    for (std::size_t i = 0; i < impl.options.devices.size(); ++i) {
        auto port = std::make_unique<Impl::Port>();
        port->state.device = impl.options.devices[i];
        port->ui = std::make_unique<Impl::PortUi>(impl, i);
        // Each port has a manager of its own, with PortUi as its interface and no profile.
        port->clone = CreateK7TCloneManager(port->ui.get(), nullptr, nullptr);
        auto commands = port->clone->CreateManager<Impl::PortCommands>(impl, i);
        if (impl.options.clock) {
            // The clock takes effect when the protocol object is made.
            commands->SetClock(impl.options.clock);
            commands->Initialize();
        }
        // After Initialize(), which reads these from the (empty) settings.
        commands->SetDevicePath(impl.options.devices[i]);
        commands->SetBackupDirectory(impl.options.backupDirectory);
        commands->SetBackupBeforeWrite(impl.options.backupBeforeWrite);
        commands->SetVerifyAfterWrite(impl.options.verifyAfterWrite);
        port->commands = commands.get();
        // Replaces the command manager the factory installed. From here on the clone manager owns
        // it, and the port keeps only a raw pointer.
        port->clone->SetCloneRsIoManager(std::move(commands));
        // For a write, each port gets its own copy of the image and takes its destination variant
        // from the image's own byte.
        if (impl.options.mode == CloneMode::Write && impl.options.image) {
            const CEepromImage& image = *impl.options.image;
            port->clone->GetImage()->CopyFrom(image);
            const int destination = image.GetByte(CK7TRadioDataManager::kVariantAddress);
            CModelManager* model = port->clone->GetModelManager();
            model->SetVariant(destination, false);
            model->SetMakerReserve(impl.options.makerReserve);
            // The comment line of the staging file comes from the nodes.
            port->clone->DecodeNodes();
            port->commands->SetOtherDestination(CCloneRsIoManager::OtherDestination::Refuse);
        }
        impl.ports.push_back(std::move(port));
    }
}

// Raises the cancel flag and joins every started thread before closing the descriptor, since port
// threads still write to it until they end.
MultiClone::~MultiClone()
{
    Cancel();
    for (auto& port : m_impl->ports)
        if (port->thread.joinable())
            port->thread.join();
    if (m_impl->wakeFd >= 0)
        ::close(m_impl->wakeFd);
}

// Starts one thread per port; a second call does nothing. Each thread holds impl by reference,
// which the destructor keeps alive by joining first.
void MultiClone::Start()
{
    Impl& impl = *m_impl;
    if (impl.started)
        return;
    impl.started = true;
    for (std::size_t i = 0; i < impl.ports.size(); ++i)
        impl.ports[i]->thread = std::thread([&impl, i] { impl.RunPort(i); });
}

// Only raises the flag. Each port sees it at its next cancel check, and RunPort still queues its
// Finished event afterwards.
void MultiClone::Cancel()
{
    m_impl->cancelled.store(true);
}

// True once every port has queued its Finished event, and at once when there are no devices.
bool MultiClone::Done() const
{
    return m_impl->finished.load() == m_impl->ports.size();
}

// For a caller with its own event loop: the descriptor becomes readable when the queue gains
// events, and it is -1 when no eventfd could be made.
int MultiClone::WakeFd() const
{
    return m_impl->wakeFd;
}

// Resets the eventfd counter and takes the whole queue in one step under the lock, so the next
// push raises the descriptor again. A read that finds the counter at 0 just fails, since the
// descriptor is non-blocking.
std::vector<MultiCloneEvent> MultiClone::TakeEvents()
{
    std::vector<MultiCloneEvent> events;
    const std::lock_guard lock(m_impl->mutex);
    if (m_impl->wakeFd >= 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t n = ::read(m_impl->wakeFd, &count, sizeof count);
    }
    events.swap(m_impl->queue);
    return events;
}

// Done() is checked before events are taken, so the loop ends only after the last Finished event
// has been passed on. Between rounds it waits up to 100 ms on the eventfd and then asks
// cancelRequested.
void MultiClone::Run(const std::function<void(const MultiCloneEvent&)>& onEvent,
                     const std::function<bool()>& cancelRequested)
{
    Start();
    for (;;) {
        const bool done = Done();
        for (const MultiCloneEvent& event : TakeEvents())
            if (onEvent)
                onEvent(event);
        if (done)
            break;
        pollfd p{m_impl->wakeFd, POLLIN, 0};
        ::poll(&p, 1, 100);
        if (cancelRequested && cancelRequested())
            Cancel();
    }
    // Joins the threads so none outlives the run; by this point each one has already queued its
    // Finished event.
    for (auto& port : m_impl->ports)
        if (port->thread.joinable())
            port->thread.join();
}

std::size_t MultiClone::PortCount() const
{
    return m_impl->ports.size();
}

// Returns a copy of the port's state taken under the lock; at() throws std::out_of_range for an
// index past the ports.
MultiClonePort MultiClone::Port(std::size_t index) const
{
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->ports.at(index)->state;
}

// Keeps the result with the highest ResultCode. A port that has not finished counts as Failed, and
// a run with no ports gives Ok.
CloneResult MultiClone::WorstResult() const
{
    const std::lock_guard lock(m_impl->mutex);
    CloneResult worst = CloneResult::Ok;
    for (const auto& port : m_impl->ports) {
        const CloneResult result = port->state.finished ? port->state.result : CloneResult::Failed;
        if (ResultCode(result) > ResultCode(worst))
            worst = result;
    }
    return worst;
}

// "/dev/" is dropped and the rest becomes a name part, so "/dev/serial/by-id/x" gives
// "serial-by-id-x". The radio part comes from the tidied comment, else from the destination. An
// empty device part becomes "radio", and an empty radio part leaves out the "_".
std::string MultiClone::ReadFileName(const std::string& device, const std::string& comment,
                                     const std::string& destination)
{
    std::string_view below(device);
    if (below.rfind("/dev/", 0) == 0)
        below.remove_prefix(5);
    std::string name = NamePart(below);
    std::string radio = NamePart(TidyMessage(comment));
    if (radio.empty())
        radio = NamePart(destination);
    if (name.empty())
        name = "radio";
    return name + (radio.empty() ? "" : "_" + radio) + ".zcf";
}

}  // namespace k7t
