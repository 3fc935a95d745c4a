// The print module's entry point: renders the plan with QtGui, inside pr-k7t-cli.
#include <QGuiApplication>
#include <QPageSize>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/qt/PlanPdf.h"
#include "cli/PrintModule.h"

namespace {

QPageSize PageSizeOf(int paper)
{
    switch (static_cast<k7t::cli::Paper>(paper)) {
    case k7t::cli::Paper::A4:
        return QPageSize(QPageSize::A4);
    case k7t::cli::Paper::Letter:
        return QPageSize(QPageSize::Letter);
    case k7t::cli::Paper::Locale:
        break;
    }
    return k7t::PaperOfLocale();
}

// Qt looks into the user's runtime folder while it sets up; without XDG_RUNTIME_DIR it
// warns and makes "$TMPDIR/runtime-<user>", which nobody removes. Where the session has
// none, the rendering gets a private one (0700) that goes with it.
class PrivateRuntimeDir {
public:
    PrivateRuntimeDir()
    {
        const char* set = std::getenv("XDG_RUNTIME_DIR");
        if (set && *set)
            return;
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "pr-k7t-runtime-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data()))
            return;
        m_path = pattern;
        ::setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
    }
    ~PrivateRuntimeDir()
    {
        if (m_path.empty())
            return;
        ::unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

private:
    std::string m_path;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int k7t_plan_pdf_v1(const K7tPlanPdfRequest* request)
{
    // Fonts and text layout need a QGuiApplication, a PDF needs no screen: always the
    // offscreen platform, so that the output is the same with a display, without one
    // (a service bench, ssh) or with a stale DISPLAY, and no display server is reached.
    int argc = 3;
    char name[] = "pr-k7t-cli";
    char option[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    // Made before the application and removed after it.
    std::unique_ptr<PrivateRuntimeDir> runtime;
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        runtime = std::make_unique<PrivateRuntimeDir>();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        request->error(request->context, "the tool already runs a QtCore application");
        return 1;
    }
    const QByteArray pdf = k7t::ChannelPlanPdf(QString::fromUtf8(request->html), QString::fromUtf8(request->fileName),
                                               PageSizeOf(request->paper));
    if (pdf.isEmpty()) {
        request->error(request->context, "the PDF could not be rendered");
        return 1;
    }
    request->output(request->context, pdf.constData(), static_cast<std::size_t>(pdf.size()));
    return 0;
}
