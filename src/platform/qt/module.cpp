#include "platform/qt/module.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/log.h"

namespace vx::qt {

std::string moduleFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

const void* loadSymbol(const std::string& path, const char* symbol, std::string& error) {
  QLibrary file(QString::fromStdString(path));
  file.setLoadHints(QLibrary::PreventUnloadHint);
  const QFunctionPointer address = file.resolve(symbol);
  if (!address) error = file.errorString().toStdString();
  return reinterpret_cast<const void*>(address);
}

const void* loadSymbol(const char* library, const char* symbol, const Log& log) {
  std::string error;
  const void* address = loadSymbol(moduleFolder() + "/" + library, symbol, error);
  if (!address) log.error(error);
  return address;
}

}  // namespace vx::qt
