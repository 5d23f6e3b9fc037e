// The application title: the task bar name, the window caption and the title
// of the error box that reports a failed event handler.
#pragma once

inline constexpr char ApplicationTitle[] = "Lexivane";
