#pragma once

namespace k7t::cmd {

// Command ids of the menus, toolbar, context menus and keys, numbered as they have
// always been numbered: stored shortcuts, tests and the string table's prompts rely on them.

// File
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int FileExportPdf = 33002;
inline constexpr int FileCompare = 33004;
inline constexpr int FileBackups = 33005;
inline constexpr int FileExportCsv = 33010;
inline constexpr int FileImportCsv = 33011;
inline constexpr int FileMru1 = 57616;  // FileMru1 + k opens recent file k + 1, k = 0..3
inline constexpr int FileMru4 = 57619;
inline constexpr int AppExit = 57665;
inline constexpr int AppAbout = 57664;
inline constexpr int HelpContents = 57667;
inline constexpr int HelpSaveTrace = 33007;

// Edit: the undo, cut, copy and paste keys have ids but no handler.
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 33001;  // ours: the ids from 33000 on are not the radio's
inline constexpr int EditMemory = 32771;

// View and window
inline constexpr int CommonSetting = 32779;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int NextPane = 57680;
inline constexpr int PrevPane = 57681;

// Clone, COM port, model
inline constexpr int CloneRead = 32774;
inline constexpr int CloneWrite = 32775;
inline constexpr int CloneInformation = 32776;
inline constexpr int Com1 = 32790;  // Com1 + n - 1 selects COMn, n = 1..4
inline constexpr int Com4 = 32793;
inline constexpr int PortSettings = 33003;
inline constexpr int CloneVerifyAfterWrite = 33006;
inline constexpr int CloneWriteSeveral = 33020;
inline constexpr int ModelUsa = 32800;  // ModelUsa + v selects variant v, 0..4
inline constexpr int ModelUk = 32801;
inline constexpr int ModelFrance = 32802;
inline constexpr int ModelHolland = 32803;
inline constexpr int ModelJapan = 32804;

// The lists' toggles (context menus and letter keys)
inline constexpr int ChInhibit = 500;
inline constexpr int ChPriority = 501;
inline constexpr int ChCall = 502;
inline constexpr int ChScanTag = 503;
inline constexpr int ChTxInhibit = 504;
inline constexpr int ChPoc = 505;
inline constexpr int ChDuplex = 506;
inline constexpr int WxAppear = 507;

}  // namespace k7t::cmd
