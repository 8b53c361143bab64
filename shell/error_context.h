#pragma once
// The error contexts: which one is in force decides what a failure of a file, printer or
// screen operation shows and where the program goes on.  The table itself is in
// error_handling.cpp, in one place.
namespace shell {

enum class ErrorContext {
  None,             // no context: the error's standard message, the program ends
  PrinterTest,
  GraphicsMode,
  StartupCatchAll,
  Ignore,
  DiscCheck,
  ConstituentFile,
  CountryFile,
  PortDataFile,
  Heights,
  HelpFile,
};

}  // namespace shell
