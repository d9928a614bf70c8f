namespace Vesk {}
