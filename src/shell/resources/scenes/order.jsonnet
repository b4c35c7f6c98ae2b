['Main_NewUI']
