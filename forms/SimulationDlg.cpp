#include "forms/SimulationDlg.h"

#include <memory>
#include <new>
#include <ostream>
#include <string>

#include "forms/LogText.h"
#include "forms/TextFile.h"
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"
#include "ui/DataExchange.h"
#include "ui/Menu.h"
#include "ui/MessageMap.h"

namespace {

using Map = MessageMapEntry<CSimulationDlg>;
using N = Notification;

const Map kMessageMap[] = {
    {IDC_STATISTICS, N::Clicked, &CSimulationDlg::OnStatistics},
    {IDC_LOG, N::ContextMenu, &CSimulationDlg::OnContextMenuLog},
    {kWindowMessage, N::Copy, &CSimulationDlg::OnCopy},
};

}  // namespace

CSimulationDlg::CSimulationDlg(CDialog* pParent, SimulationHost& host)
    : CDialog(SimulationTemplate(), pParent), m_host(host) {}

CSimulationDlg::~CSimulationDlg() = default;

bool CSimulationDlg::OnMessage(Message& message) {
    return DispatchMessageMap(*this, kMessageMap, message);
}

// Created hidden: the caller shows it.
BOOL CSimulationDlg::Create() {
    return CDialog::Create();
}

void CSimulationDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOG, m_listLog);
    DDX_Text(pDX, IDC_PRIMARY_DAMAGE, m_strPrimaryDamage);
    DDX_Text(pDX, IDC_PRIMARY_DA_DAMAGE, m_strPrimaryDADamage);
    DDX_Text(pDX, IDC_SECONDARY_DAMAGE, m_strSecondaryDamage);
    DDX_Text(pDX, IDC_SECONDARY_DA_DAMAGE, m_strSecondaryDADamage);
    DDX_Text(pDX, IDC_TOTAL_DAMAGE, m_strTotalDamage);
    DDX_Text(pDX, IDC_NUMBER_OF_ATTACKS, m_strNumberOfAttacks);
}

// OK, Enter, Escape and the close box all end here.
void CSimulationDlg::OnCancel() {
    m_host.ClearSimDlg();
    DestroyWindow();
}

void CSimulationDlg::PostNcDestroy() {
    delete this;
}

// The statistics window belongs to the main form, so it outlives this one.
void CSimulationDlg::OnStatistics() {
    m_host.OpenStatistics();
}

void CSimulationDlg::OnContextMenuLog() {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_LOG_COPY, "&Copy");
    menu.AppendMenu(MF_STRING, ID_LOG_SAVE_AS, "Save Log &As...");
    switch (GetPlatform().TrackPopupMenu(*this, menu)) {
        case ID_LOG_COPY:
            CopyLog();
            break;
        case ID_LOG_SAVE_AS:
            SaveLogAs();
            break;
        default:
            break;
    }
}

// Ctrl+C in the log copies what its menu's Copy copies.
void CSimulationDlg::OnCopy() {
    if (FocusId() == IDC_LOG) {
        CopyLog();
    }
}

// The log's rows cannot be selected, so Copy takes them all. A long log is copied only once
// the user agrees: its text, and the clipboard's copy of it, run to hundreds of megabytes.
void CSimulationDlg::CopyLog() {
    const std::shared_ptr<const ListRows> rows = m_listLog.GetRows();
    const int lines = rows->Count();
    const bool isLong = lines > kLongLogLines;
    if (isLong &&
        !AskYesNo(CopyLongLogQuestion(lines, EstimatedLogBytes(*rows)), MessageIcon::Exclamation)) {
        return;
    }
    std::string text;
    try {
        if (!isLong) {
            AppendLogLines(*rows, text);
        } else if (!GetPlatform().RunWithProgress("Copying the log...", lines,
                                                  [&](ProgressControl& progress) {
                                                      AppendLogLines(*rows, text, &progress);
                                                  })) {
            return;  // cancelled: the clipboard keeps what it had
        }
    } catch (const std::bad_alloc&) {
        MessageBox("There is not enough memory to copy this log. Please use Save Log As.",
                   MessageIcon::Stop);
        return;
    }
    if (!GetPlatform().CopyTextToClipboard(text)) {
        MessageBox("Error: the clipboard could not take the log.", MessageIcon::Stop);
    }
}

// The save dialog asks before it offers a file that is there already; the file is then
// replaced whole or not at all, and a long log is written behind the progress window, where
// Cancel leaves the file as it was.
void CSimulationDlg::SaveLogAs() {
    const std::string name = GetPlatform().AskSaveFileName(*this, kLogFileName, kLogFileFilter);
    if (name.empty()) {
        return;
    }
    const std::shared_ptr<const ListRows> rows = m_listLog.GetRows();
    const int lines = rows->Count();
    std::string problem;
    const auto save = [&](ProgressControl* progress) {
        problem = WriteWholeFile(PathFromUtf8(name), [&](std::ostream& out) {
            return WriteLogLines(*rows, out, progress);
        });
    };
    if (lines <= kLongLogLines) {
        save(nullptr);
    } else if (!GetPlatform().RunWithProgress(
                   "Saving the log...", lines,
                   [&](ProgressControl& progress) { save(&progress); })) {
        return;
    }
    if (!problem.empty()) {
        MessageBox("Error: the log cannot be saved.\n" + name + " " + problem + ".",
                   MessageIcon::Stop);
    }
}
