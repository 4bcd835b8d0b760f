#include "platform/qt/module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace vx::qt {

std::string moduleFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

const void* loadSymbol(const std::string& path, const char* symbol, std::string& error) {
  QLibrary file(QString::fromStdString(path));
  file.setLoadHints(QLibrary::PreventUnloadHint);
  const QFunctionPointer address = file.resolve(symbol);
  if (!address) error = file.errorString().toStdString();
  return reinterpret_cast<const void*>(address);
}

}  // namespace vx::qt
