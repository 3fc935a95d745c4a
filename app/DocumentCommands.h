#pragma once

namespace k7t::cmd {

// Command ids of the menus and toolbar that the document handles, numbered as the
// menus have always numbered them.
inline constexpr int CloneRead = 32774;
inline constexpr int CloneWrite = 32775;
inline constexpr int CloneInformation = 32776;
inline constexpr int Com1 = 32790;  // Com1 + n - 1 selects COMn, n = 1..4
inline constexpr int Com4 = 32793;
inline constexpr int ModelUsa = 32800;  // ModelUsa + v selects variant v, 0..4
inline constexpr int ModelUk = 32801;
inline constexpr int ModelFrance = 32802;
inline constexpr int ModelHolland = 32803;
inline constexpr int ModelJapan = 32804;

// File commands; the document runs them with the front end's file prompts.
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int AppExit = 57665;

}  // namespace k7t::cmd
